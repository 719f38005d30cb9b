/*
 * Walks a game-data document that has been read and collects a line of text for each rule it
 * breaks. A Checker runs one group of rules after another, and they all report through Need, which
 * appends to a shared list and hands the verdict back, so that a caller can stop before it uses
 * something that is missing. Most groups are independent and go on after a failure, so one run can
 * show many problems at once. The amounts come last and are computed only while the list is still
 * empty, because they read the tables that the earlier groups vouch for.
 */
#include "core/gamedata/GameDataCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/gamedata/Gd.h"
#include "core/gamedata/HighestAmounts.h"
#include "platform/base/Numbers.h"

namespace vellmora {
namespace {

/// The rows of the menu list; the banknote labels also end with the last of that many buildings.
constexpr size_t MaxItems = 32;
// The crystal packs must match this count exactly; the booster and cash packs below have only a
// lower limit.
constexpr size_t CrystalPackCount = 6;
constexpr size_t MinBoosterPacks = 4;
constexpr size_t MinCashPacks = 3;
/// The events loop from the third on.
constexpr size_t MinEvents = 3;
// Shop is left out: its rows follow other rules, which are in CheckProducts.
constexpr ItemInfoTypes UpgradeCategories[] = {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu};

// A scene that an event may name, with the highest number of steps it can have.
struct EventScene {
    std::string_view PrefabName;
    int Steps;
};
// An event's Length may be lower than the number here but not higher: Beach takes 1 to 4 steps,
// Election just 1. A PrefabName that is not in this table is reported as unknown.
constexpr EventScene EventScenes[] = {{"Election", 1}, {"Beach", 4},  {"Space", 4},
                                      {"FireWall", 4}, {"Prison", 4}, {"Jungle", 4}};

// True when all the numbers are finite and above zero. The test for finite numbers is needed for
// infinity, which would pass the comparison; NaN fails both.
bool Positive(auto... numbers) {
    return ((std::isfinite(numbers) && numbers > 0) && ...);
}

// As Positive, but zero passes. It serves for prices, counts and delays that may be nothing.
bool NotNegative(auto... numbers) {
    return ((std::isfinite(numbers) && numbers >= 0) && ...);
}

// Serves for one run: Run moves the list of problems out of the object. It keeps references only,
// so the data and the save must outlive it.
class Checker {
public:
    Checker(const Gd& data, const SaveHoldings& save) : _data(data), _save(save) {}

    // CheckAmounts has to stay last, since it relies on what the others found. The order of the
    // rest only decides the order of the lines. The explicit move avoids a copy, because a member
    // is not moved implicitly on return.
    std::vector<std::string> Run() {
        CheckItems();
        CheckProducts();
        CheckNamedProducts();
        CheckBoosters();
        CheckFreeBooster();
        CheckPrestige();
        CheckEvents();
        CheckSettings();
        CheckAmounts();
        return std::move(_problems);
    }

private:
    // Adds the formatted problem when the condition fails, and returns the condition. The
    // arguments are evaluated by the caller even when it holds, so they must not dereference a
    // pointer that the condition has just tested.
    template <class... Args>
    bool Need(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
        if (!holds) _problems.push_back(fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    // Each upgrade category needs a list of 1 to 32 items. A price of 0 is allowed, an amount of 0
    // is not.
    void CheckItems() {
        for (const ItemInfoTypes category : UpgradeCategories) {
            const auto* items = _data.Items.Find(category);
            const bool fits = items && !items->empty() && items->size() <= MaxItems;
            // Skips to the next category, because the loop below dereferences the list, which may
            // be null here.
            if (!Need(fits, "Items.{} needs 1 to {} items", NameOf(category), MaxItems)) continue;
            for (const ItemInfo& item : *items) {
                Need(NotNegative(item.Price) && Positive(item.Amount), "Item {} has a bad price or amount",
                     item.Id);
            }
        }
        const UpgradeEntityData& growth = _data.UpgradeEntityData;
        Need(Positive(growth.BusinessCostMultiplier, growth.ReputationCostMultiplier,
                      growth.ConstructionCostMultiplier, growth.CurrentBillSize_lvl1,
                      growth.CurrentBillSize_lvl2, growth.CurrentBillSize_lvl3),
             "UpgradeEntityData needs positive numbers");
    }

    // Counts the products of each category, then matches those paid with crystals to the rows of
    // the shop.
    void CheckProducts() {
        const auto count = [&](PurchaseCategory category) { return _data.PurchasesOf(category).size(); };
        Need(count(PurchaseCategory::Crystals) == CrystalPackCount, "The shop needs exactly {} crystal packs",
             CrystalPackCount);
        Need(count(PurchaseCategory::Booster) >= MinBoosterPacks, "The shop needs {} booster packs",
             MinBoosterPacks);
        Need(count(PurchaseCategory::Cash) >= MinCashPacks, "The shop needs {} cash packs", MinCashPacks);
        Need(count(PurchaseCategory::Prestige) > 0, "The shop needs a prestige product");

        const auto* rows = _data.Items.Find(ItemInfoTypes::Shop);
        // The rest of the method compares against these rows, so without them it ends here.
        if (!Need(rows && !rows->empty(), "Items.Shop needs items")) return;
        Need(rows->size() <= _data.Purchases.size(), "Items.Shop has more rows than there are products");
        for (const PurchaseInfo& product : _data.Purchases) {
            Need(product.Amount >= 0 && product.Amount2 >= 0, "Product {} gives a negative amount",
                 product.Id);
            // Products paid in the store need neither a crystal price nor a row of the same id;
            // for them the test of the amounts is all.
            if (product.Type != PurchaseType::Crystal) continue;
            // Prestige products are excused from the price but not from the row that is asked for
            // below.
            Need(product.Category == PurchaseCategory::Prestige || product.CrystalPrice() > 0,
                 "Product {} needs a price in whole crystals", product.Id);
            // These need no row here. CheckNamedProducts asks for the ones that NonConsumableInfo
            // refers to.
            if (product.Category == PurchaseCategory::NonConsumable) continue;
            // The shop finds the row by its name, which is its id only while that has no text.
            Need(std::ranges::count(*rows, product.Id, &ItemInfo::Id) > 0 &&
                     !_data.LocalItems.contains(product.Id),
                 "Product {} needs a shop item of the same id, without a text", product.Id);
        }
    }

    // Asks for single products by their id or tag, where a count for the category would not be
    // enough.
    void CheckNamedProducts() {
        const auto any = [&](PurchaseCategory category, auto test) {
            return std::ranges::any_of(_data.PurchasesOf(category), test);
        };
        Need(any(PurchaseCategory::Starterpack,
                 [](auto* product) { return product->NoteId == "starterpack"; }),
             "The shop needs a starter pack tagged starterpack");
        // The text may stand anywhere in the id, so an id with something before or after
        // crystals_6 also counts, while the starter pack's tag above must match in full.
        Need(any(PurchaseCategory::Crystals,
                 [](auto* product) { return product->Id.find("crystals_6") != std::string::npos; }),
             "The shop needs the crystal pack crystals_6");
        Need(_data.FindPurchase(PurchaseCategory::Cash, "pallet_forcrystals"),
             "The shop needs pallet_forcrystals");
        Need(_data.FindPurchase(PurchaseCategory::Booster, "jackpot_forcrystals"),
             "The tutorial needs jackpot_forcrystals");

        // Each upgrade category needs a boost whose ShopID leads to a NonConsumable product. The
        // null test comes first, as the later terms read through the pointer. Ratio and MaxCount
        // may be 0; CostProgression may not.
        for (const ItemInfoTypes category : UpgradeCategories) {
            const NonConsumableInfo* boost = _data.NonConsumableInfo.Find(category);
            Need(boost && _data.FindPurchase(PurchaseCategory::NonConsumable, boost->ShopID) &&
                     NotNegative(boost->Ratio, boost->MaxCount) && Positive(boost->CostProgression),
                 "NonConsumableInfo.{} needs a product and sound numbers", NameOf(category));
        }
    }

    // Each booster but None needs an entry whose ShopID is a product of the Booster category, with
    // a duration and a factor above zero.
    void CheckBoosters() {
        for (const auto& [type, name] : EnumMembers<BoosterType>) {
            if (type == BoosterType::None) continue;
            const BasicBoostersInfo* booster = _data.BasicBoosterInfo.Find(type);
            Need(booster && _data.FindPurchase(PurchaseCategory::Booster, booster->ShopID) &&
                     Positive(booster->Duration, booster->ModBooster),
                 "BasicBoosterInfo.{} needs a product, a duration and a factor", name);
        }
        // The reader accepts None as a key because it is a member of the enumeration, so its
        // absence has to be asked for here.
        Need(!_data.BasicBoosterInfo.Contains(BoosterType::None), "BasicBoosterInfo.None is no booster");
    }

    void CheckFreeBooster() {
        const FreeBoostInfo& info = _data.FreeBoosterInfo;
        Need(NotNegative(info.TimeIncome) && Positive(info.DefaultCost),
             "FreeBoosterInfo needs a speed and a cost");
        for (const auto& [type, name] : EnumMembers<FreeBoosterType>) {
            const FreeBoosterGetInfo* prize = info.FreeBoosterGetInfo.Find(type);
            // Every prize but the jackpot is among the scripted first ones.
            const bool scripted = type != FreeBoosterType::Jackpot;
            // An entry that exists must have valid numbers whatever its type. One that is missing
            // is a problem for the scripted prizes only, so a document may leave out the jackpot.
            Need(prize ? NotNegative(prize->Chance, prize->GiveCount) : !scripted,
                 "FreeBoosterGetInfo.{} needs a chance and a count", name);
            const double* cost = info.FirstBoostersCost.Find(type);
            // The jackpot passes with or without a cost; the other four must have one above zero.
            Need(!scripted || (cost && Positive(*cost)), "FirstBoostersCost.{} needs a cost", name);
        }
    }

    void CheckPrestige() {
        // The prestige offer after an event sums the levels up to that event's position.
        const size_t events = _data.EventsBindInfo.PlayEventsIDs.size();
        // One level fewer than there are events, but at least one: 6 events need 5 levels, and 0
        // or 1 events need 1. Raising the count to 2 first also keeps the unsigned subtraction
        // from wrapping around at 0.
        const size_t minLevels = std::max<size_t>(events, 2) - 1;
        for (const auto& [track, name] : EnumMembers<PrestigeItemType>) {
            const auto* levels = _data.PrestigeItems.Find(track);
            if (!Need(levels && levels->size() >= minLevels, "PrestigeItems.{} needs {} levels", name,
                      minLevels)) {
                continue;
            }
            // Goes through the whole list, not just the required levels. Each number from 1 to its
            // size must be found, so a list of 3 without a level 3 is reported.
            for (int level = 1; level <= static_cast<int>(levels->size()); ++level) {
                const BaseModInfo* record = _data.FindPrestigeLevel(track, level);
                // Picks the field that matters for the track. It is optional, and a missing factor
                // becomes 0, which Positive refuses.
                const auto factor =
                    track == PrestigeItemType::Income ? &BaseModInfo::IncomeMod : &BaseModInfo::BoosterMod;
                Need(record && Positive(record->Cost, (record->*factor).value_or(0)),
                     "PrestigeItems.{} needs level {} with a cost and a factor", name, level);
            }
        }
    }

    // Follows the ids in play order to their balance, their scene and their steps. An entry of
    // PlayEventsInfo that no id names is not looked at.
    void CheckEvents() {
        const EventsBindInfo& events = _data.EventsBindInfo;
        Need(events.PlayEventsIDs.size() >= MinEvents, "PlayEventsIDs needs {} events", MinEvents);
        for (const std::string& id : events.PlayEventsIDs) {
            const PlayEventsInfo* event = events.PlayEventsInfo.Find(id);
            if (!Need(event, "Event {} has no PlayEventsInfo", id)) continue;
            // The factors must be above zero and the prices may be 0. DurationDiscount and
            // CountMoneyActivated need only be finite.
            Need(Positive(event->ModRewardAd, event->ModRewardCrystals) &&
                     NotNegative(event->CrystalsPerPrestige, event->CostDoubleCrystals) &&
                     std::isfinite(event->DurationDiscount) && std::isfinite(event->CountMoneyActivated),
                 "Event {} has a bad reward factor or price", id);

            const EventsEventCommonInfo* common = events.CommonEventInfo.Find(event->EventInfoID);
            // The order matters: CheckScene gets a reference and may run only once the pointer is
            // known to be there. When it fails, Length cannot be relied on, so the steps are
            // skipped.
            if (!Need(common, "Event {} has no CommonEventInfo", id) || !CheckScene(id, *common)) continue;
            // Steps count from 1: a Length of 4 looks up 1, 2, 3 and 4. Find may return null,
            // which CheckStep reports. Scenes beyond Length are ignored.
            for (int step = 1; step <= common->Length; ++step) CheckStep(id, step, event->Scenes.Find(step));
        }
    }

    // Stops at the first rule that fails, so an event gets at most one line from here. The unknown
    // scene must be ruled out first, because the next rule reads the number of steps from the
    // entry that was found.
    bool CheckScene(const std::string& id, const EventsEventCommonInfo& common) {
        const auto* scene = std::ranges::find(EventScenes, common.PrefabName, &EventScene::PrefabName);
        return Need(scene != std::end(EventScenes), "Event {} names the unknown scene {}", id,
                    common.PrefabName) &&
               Need(common.Length >= 1 && common.Length <= scene->Steps, "Event {} needs a Length of 1 to {}",
                    id, scene->Steps) &&
               Need(std::ssize(common.SceneIdleSound) >= common.Length,
                    "Event {} needs a SceneIdleSound per step", id) &&
               Need(NotNegative(common.AfterAnimationDelayVictory, common.AfterAnimationDelayFail),
                    "Event {} has a bad delay", id);
    }

    // Checks one step: its answers, its reward and price, and the button record behind each
    // answer.
    void CheckStep(const std::string& id, int step, const EventsSceneInfo* scene) {
        if (!Need(scene, "Event {} lacks step {}", id, step)) return;
        // Positions and animations both count from 1 to 4, so one test serves for both. The
        // default of 0, left by a member that the document omits, fails.
        const auto isAnswer = [](int number) {
            return number >= 1 && number <= EventsSceneInfo::AnswerCount;
        };
        Need(std::ssize(scene->ButtonIDs) == EventsSceneInfo::AnswerCount && isAnswer(scene->WinButton),
             "Event {} step {} needs four answers and a right one", id, step);
        Need(NotNegative(scene->Reward, scene->CostRepeatCrystals),
             "Event {} step {} has a bad reward or price", id, step);
        // Runs even when the number of answers is wrong. A bad answer that several steps share is
        // reported once for each use.
        for (const std::string& buttonId : scene->ButtonIDs) {
            const EventsButtonInfo* button = _data.EventsBindInfo.ButtonsInfo.Find(buttonId);
            Need(button && isAnswer(button->Animation), "Answer {} needs ButtonsInfo with an animation",
                 buttonId);
        }
    }

    // Covers the tables that stand alone: discounts, achievements, starting values, ads and the
    // double profit.
    void CheckSettings() {
        // Only these two discounts need timings; the check asks nothing of the other members.
        for (const DiscountType type : {DiscountType::StarterPack, DiscountType::X3}) {
            const DiscountGDInfo* discount = _data.DiscountInfo.Find(type);
            Need(discount && Positive(discount->Duration, discount->RepeatDuration, discount->Break),
                 "DiscountInfo.{} needs its durations and a break", NameOf(type));
        }
        // Only the presence of an entry is asked for, not what it contains.
        for (const auto& [type, name] : EnumMembers<AchievementType>) {
            Need(_data.AchieveInfos.Contains(type), "AchieveInfos lacks {}", name);
        }
        const BasicGameData& basic = _data.BasicData;
        Need(Positive(basic.StartSafeCapacity) && NotNegative(basic.StartCrystalsCount, basic.StartPrestige,
                                                              basic.N1, basic.N2, basic.N3, basic.N4),
             "BasicData needs a safe capacity and no negative amounts");
        const BasicAdsInfo& ads = _data.BasicAdsInfo;
        Need(Positive(ads.AdsSafeCapacityRatio) && NotNegative(ads.RewardAdsMoneyRatio, ads.NonTapTime,
                                                               ads.TimeForLoadReward, ads.RewardCooldown),
             "BasicAdsInfo needs a safe capacity ratio and no negative numbers");
        const DoubleProfitData& profit = _data.DoubleProfitData;
        Need(Positive(profit.Time, profit.Ratio) && NotNegative(profit.PriceCrystals),
             "DoubleProfitData needs a time, a ratio and a price");
    }

    /// Whatever a player could reach with the data from the save must be an amount that the game can count
    /// and show.
    void CheckAmounts() {
        // The sums read every table that the rules above ask for.
        if (!_problems.empty()) return;
        // The one place that uses the save, so the same document can be playable with one save and
        // not with another.
        const HighestAmounts most = HighestAmounts::Of(_data, _save);
        NeedAmount(most.FirstPrice, "The dearest first price");
        NeedAmount(most.PassiveIncome, "Passive income a second");
        NeedAmount(most.Swipe, "A swipe");
        NeedAmount(most.SafeCapacity, "The safe's capacity");
        NeedAmount(most.SafeSpeed, "The safe's filling in an hour");
        NeedAmount(most.Reward, "A money reward");
    }

    // The limit itself still passes. NaN does not, since its comparison is false.
    void NeedAmount(double amount, std::string_view what) {
        Need(amount <= LargestAmount, "{} can reach {}, past the largest amount {}", what, NumberText(amount),
             NumberText(LargestAmount));
    }

    const Gd& _data;
    const SaveHoldings& _save;
    // In the order of the checks. While it is empty, CheckAmounts may run.
    std::vector<std::string> _problems;
};

}  // namespace

// The Checker lives only for this expression, so its references cannot outlast the arguments, even
// the default save.
std::vector<std::string> GameDataCheck::Problems(const Gd& data, const SaveHoldings& save) {
    return Checker(data, save).Run();
}

}  // namespace vellmora
