/*
 * Turns changes in the saved data into achievements. `Init` arms a watch for each value milestone
 * and one on each item level that a collection goal needs, skipping goals already marked. When a
 * condition holds, the watch calls `ShowAchievement`, which marks the achievement and reports it.
 * The watches are kept in `_watches` and their callbacks hold `this`, so the controller has to
 * stay in place while they are armed.
 */
#include "flow/achievements/AchievementController.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "flow/achievements/ShowAchievement.h"

namespace vellmora {

namespace {

using enum AchievementType;

struct Milestone {
    AchievementType Type;
    double Threshold;
};

constexpr Milestone Earnings[] = {
    {gold_100k, 100e3}, {gold_250k, 250e3}, {gold_500k, 500e3}, {gold_750k, 750e3},
    {gold_1m, 1e6},     {gold_10m, 10e6},   {gold_100m, 100e6}, {gold_1b, 1e9},
    {gold_10b, 10e9},   {gold_100b, 100e9}, {gold_100kb, 1e13},
};

constexpr Milestone GoldenNotes[] = {
    {goldennote_1, 1},     {goldennote_7, 7},       {goldennote_15, 15},     {goldennote_60, 60},
    {goldennote_120, 120}, {goldennote_200, 200},   {goldennote_350, 350},   {goldennote_500, 500},
    {goldennote_700, 700}, {goldennote_1000, 1000}, {goldennote_1500, 1500}, {goldennote_3000, 3000},
};

/// Of the passive income, the safe's capacity and one banknote alike.
constexpr double Million = 1e6;
constexpr int UpgradeCategories = 3;

bool IsOwned(const MenuItemLevel& level) {
    return level.Value() >= 1;
}

bool OwnsSomethingInEachCategory() {
    const auto ownsAny = [](const auto& category) { return std::ranges::any_of(category.second, IsOwned); };
    // With items in two of the three categories the count is 2 and the goal is not reached. An
    // empty category doesn't count.
    return std::ranges::count_if(TheData().ItemLevels, ownsAny) >= UpgradeCategories;
}

std::function<bool()> OwnsAllOf(ItemInfoTypes category) {
    // Returns a test instead of an answer, so that the levels are read anew at each change.
    return [category] { return std::ranges::all_of(TheData().ItemLevels.at(category), IsOwned); };
}

}  // namespace

template <class TValue>
void AchievementController::WatchValue(AchievementType type, Observable<TValue>& value, double threshold) {
    if (TheData().Achievements.Is(type)) return;
    _watches += value.WhenOnce([this, type, threshold](TValue now) {
        // The threshold itself counts: exactly 100,000 is enough for `gold_100k`. The result tells
        // the watch whether it has done its work.
        const bool reached = now >= threshold;
        if (reached) ShowAchievement(type);
        return reached;
    });
}

void AchievementController::WatchLevels(AchievementType type, std::initializer_list<ItemInfoTypes> categories,
                                        const std::function<bool()>& isReached) {
    if (TheData().Achievements.Is(type)) return;
    // Shared by the watches of all the levels, so that only the first to see it tells.
    const auto reached = std::make_shared<bool>(false);
    const auto test = [this, type, isReached, reached](int /*level*/) {
        // The test looks at the whole collection and not at the level that changed, so whichever
        // watched level comes last can complete it.
        if (!*reached && isReached()) {
            *reached = true;
            ShowAchievement(type);
        }
        return *reached;
    };
    for (const ItemInfoTypes category : categories) {
        for (MenuItemLevel& level : TheData().ItemLevels.at(category)) _watches += level.WhenOnce(test);
    }
}

void AchievementController::Init() {
    using enum ItemInfoTypes;
    Data& data = TheData();
    for (const auto& [type, threshold] : Earnings) WatchValue(type, data.TotalReceivedMoney, threshold);
    for (const auto& [type, threshold] : GoldenNotes) WatchValue(type, data.GoldenBilletCount, threshold);
    WatchValue(passiveincome, data.PassiveRevenue, Million);
    WatchValue(case_, data.TotalSafeCapacity, Million);
    WatchValue(swipe, data.BilletAmmount, Million);
    WatchLevels(allItemsPassiveIncome, {Pu}, OwnsAllOf(Pu));
    WatchLevels(allItemsSwipe, {Bu}, OwnsAllOf(Bu));
    WatchLevels(allItemsCase, {Su}, OwnsAllOf(Su));
    WatchLevels(eachItemInCategory, {Pu, Su, Bu}, OwnsSomethingInEachCategory);
    // Qualified, because inside this class the bare name is the member function. Running last, it
    // also takes in whatever was marked while the watches were being armed.
    vellmora::ShowAchievement::Prepare();
}

void AchievementController::ShowAchievement(AchievementType type) {
    // Without an id nothing is marked, so the next `Init` arms a watch for it again.
    if (TheGd().AchieveInfos.At(type).gpId.empty()) return;
    TheData().Achievements.Set(type, true);
    vellmora::ShowAchievement::Report(type);
}

}  // namespace vellmora
