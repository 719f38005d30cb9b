/*
 * Builds the player's saved values on top of the game data and keeps the derived figures in step
 * with them. The constructor fills the per-type maps, pads the event lists and ties each upgrade's
 * figures to its saved level through `ItemLevelRule`. `InitValues` relies on that filled state: it
 * binds the reward amounts, opens the revenue buckets, then applies prestige levels and permanent
 * boosts. The bindings refer to this object and the game data for good, so neither may go away
 * while values still change.
 */
#include "core/data/Data.h"

#include <algorithm>

#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/DispExt.h"
#include "flow/achievements/AchievementController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {

namespace {

constexpr double X3DiscountFactor = 3;

}  // namespace

Data::Data(const Gd& gd, std::shared_ptr<Database> db, DateTime now)
    : _gd(gd),
      _save(std::move(db)),
      SafeMoneyTime(_save, "datetimes", "safetime", now),
      SafeCheckedTime(_save, "datetimes", "SaveGivedWithoutInet", now),
      TotalSafeCapacity(gd.BasicData.StartSafeCapacity),
      TotalSafeCapacityRaw(gd.BasicData.StartSafeCapacity),
      PrestigePoints(_save, "doubles", "PrestigePointsVer4", gd.BasicData.StartPrestige),
      InstallTime(_save, "datetimes", "InstallTime", now) {
    // The enum member's name is the key in the save, so renaming a booster type loses its count.
    for (const auto& [type, name] : EnumMembers<BoosterType>) {
        if (type != BoosterType::None) BoosterCount.try_emplace(type, _save, "ints", std::string(name));
    }
    PrestigeItemsLevelInit();
    // Derived again from the payment flag on each start, so a value stored by an earlier run does
    // not last.
    AdsAvailable.SetValue(!IsPlayerAnyPayment.Value());
    EventsLastPlayedScenesInit();
    NonConsumableInShopInit();
    InstallTime.ForceSetSave();
    ItemLevelsInit();
    AchievementController = std::make_shared<vellmora::AchievementController>();
}

Data::~Data() = default;

MenuItemLevel& Data::Level(ItemInfoTypes type, int index) {
    return ItemLevels.at(type).at(index);
}

void Data::PrestigeItemsLevelInit() {
    for (const auto& track : EnumMembers<PrestigeItemType>) PrestigeItemsLevel.Add(track.Value, 0);
}

void Data::EventsLastPlayedScenesInit() {
    // Only lengthens: with 5 events, a list of 3 gains two zero or false entries, while a list of
    // 7 keeps its extra ones.
    const auto lengthen = [events = _gd.EventsBindInfo.PlayEventsIDs.size()](auto& list) {
        if (list.size() < events) list.resize(events);
    };
    lengthen(EventsLastPlayedScenes.Edit());
    lengthen(EventsShowedPrestigeDiscounts.Edit());
}

void Data::NonConsumableInShopInit() {
    for (const auto type : {ItemInfoTypes::Bu, ItemInfoTypes::Pu, ItemInfoTypes::Su}) {
        NonConsumableInShop.Add(type, 0);
    }
}

void Data::ItemLevelsInit() {
    for (const auto& [category, items] : _gd.Items) {
        auto& levels = ItemLevels[category];
        if (category > ItemInfoTypes::Shop) continue;
        for (const ItemInfo& item : items) {
            // `levels.empty()` is read before the row is added, so it is true for the first item
            // alone.
            const ItemLevelRule rule{_gd.UpgradeEntityData, item, category, levels.empty()};
            // Keys go by position: the third item's ends in `_2`. Reordering items in the game
            // data would hand saved levels to other items.
            const std::string key = std::string(NameOf(category)) + "_" + std::to_string(levels.size());
            MenuItemLevel& level = levels.emplace_back(_save, "ints", key);
            level.Name = _gd.Text(item.Id, Gd::isEn);
            level.Note = NoteOf(item);
            NoteReportedItem(item.Id, key);
            // The reference to the row stays valid because a deque does not move its elements when
            // more are added at the end.
            level.Bind([rule, &level](int value) { rule.Apply(level, value); }).KeepForever();
        }
    }
}

void Data::NoteReportedItem(const std::string& itemId, const std::string& key) {
    if (itemId == "bu_opt") IDKeyHotelInChicago = key;
    if (itemId == "bu_colony") IDKeyColonyOnMars = key;
    if (itemId == "bu_aeroflot") IDKeyFloridaPrivateClub = key;
    if (itemId == "pu_pelkincoin") IDKeyPelkinCoin = key;
    if (itemId == "su_summit") IDKeySummit = key;
}

void Data::InitValues(const std::vector<std::string>& revenueSources) {
    BindRewards();
    for (const std::string& name : revenueSources) {
        SessionRevenue.try_emplace(name, _save, "doubles", "ses_rev " + name);
    }
    for (const auto& [type, name] : EnumMembers<SessionSafeRevenueType>) {
        SafeRevenue.try_emplace(type, _save, "doubles", "ses_revsafe " + std::string(name));
    }
    PrestigeCurrentInfoInit();
    CheckNonConsumableInShop();
}

void Data::BindRewards() {
    const auto compute = [this, largestCash = _gd.LargestCashAmount()] {
        const double bill = _gd.Items.At(ItemInfoTypes::Bu).at(MaxBuLearned.Value()).Amount;
        // Index 4 gives stage 1, hence the size of level 2. A remainder keeps its sign in C++, so
        // index -1 gives -1 and the bill is taken unscaled.
        const int stage = BilletIndex.Value() % ItemLevelRule::LevelsPerBuilding;
        const double size = stage < 0 ? 1 : ItemLevelRule::BillSize(_gd.UpgradeEntityData, stage + 1);
        BaseReward.SetValue(_gd.BasicData.BaseReward(CurrentPrestigeInfo.IncomeMod.Value(),
                                                     PassiveRevenue.Value(), bill * size, Money.Value()));

        const double discount = DiscountType.Value() == vellmora::DiscountType::X3 ? X3DiscountFactor : 1;
        MaxReward.SetValue(discount * largestCash * BaseReward.Value());
    };
    // These are the cells that `compute` reads; one left out would leave the rewards stale when it
    // alone changes.
    DispExt::Combine(compute, {MaxBuLearned, PassiveRevenue, BilletIndex, DiscountType,
                               CurrentPrestigeInfo.IncomeMod, Money})
        .KeepForever();
}

void Data::PrestigeCurrentInfoInit() {
    for (const auto& [track, level] : PrestigeItemsLevel) {
        if (level == 0) continue;
        if (const BaseModInfo* record = _gd.FindPrestigeLevel(track, level)) {
            CurrentPrestigeInfo.SetPrestigeInfo(*record);
        }
    }
}

void Data::CheckNonConsumableInShop() {
    for (const auto type : {ItemInfoTypes::Bu, ItemInfoTypes::Su, ItemInfoTypes::Pu}) {
        CheckIndividualNonConsumable(type);
    }
    NonConsumableInShop.ForceSetSave();
}

int Data::CheckedNonConsumable(ItemInfoTypes type) const {
    const int boosts = NonConsumableInShop[type];
    if (!OnceUsedInApps.Is(type)) return boosts;
    // With a substitution of 3, 1 boost becomes 4 while 3 stay 3. The raised 4 is no longer below
    // 3, so the check on the next start adds nothing more.
    const int substitution = _gd.NonConsumableInfo.At(type).Substitution;
    // Saturated, since the game data's substitution may be any number.
    return boosts < substitution ? Saturate<int>(static_cast<double>(boosts) + substitution) : boosts;
}

void Data::CheckIndividualNonConsumable(ItemInfoTypes type) {
    const int checked = CheckedNonConsumable(type);
    if (checked != NonConsumableInShop[type]) NonConsumableInShop.Set(type, checked);
}

}  // namespace vellmora
