/*
 * Works out what an item yields and costs from its category and level, without keeping any state
 * of its own. `Apply` pushes the results into the menu's figures, and `HighestLevel` searches the
 * same prices for the level where buying ends. The growth data and the item are held by reference
 * and must outlive the rule.
 */
#include "core/data/ItemLevelRule.h"

#include <cmath>
#include <limits>

#include "core/data/MenuItemLevel.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

constexpr double FirstBusinessPrice = 80;
constexpr double FirstSafeUpgradePrice = 200;
constexpr double FirstBuildingStepPrice = 50;
constexpr double FirstBuildingTopPrice = 1000;

}  // namespace

// Level 0 would fall through to the third size, so `AmountAt` answers 0 for it without calling
// this.
double ItemLevelRule::BillSize(const UpgradeEntityData& growth, int level) {
    if (level == 1) return growth.CurrentBillSize_lvl1;
    if (level == 2) return growth.CurrentBillSize_lvl2;
    return growth.CurrentBillSize_lvl3;
}

void ItemLevelRule::Apply(MenuItemLevel& figures, int level) const {
    figures.Amount.SetValue(Item.Amount);
    if (Category == ItemInfoTypes::Bu) {
        // At level 3 there is no next level, so both amounts come out the same.
        const int next = level < LevelsPerBuilding ? level + 1 : level;
        figures.Amount.SetValue(AmountAt(level));
        figures.NextAmount.SetValue(AmountAt(next));
    } else if (Category != ItemInfoTypes::Shop) {
        figures.Amount.SetValue(AmountAt(level));
        // These yields are linear: with an amount of 5, level 4 gives 20 and one more level adds
        // 5.
        figures.NextAmount.SetValue(Item.Amount);
    }
    figures.SetPrice(PriceAt(level));
}

double ItemLevelRule::AmountAt(int level) const {
    switch (Category) {
        case ItemInfoTypes::Bu: return level == 0 ? 0 : Item.Amount * BillSize(Growth, level);
        case ItemInfoTypes::Pu:
        case ItemInfoTypes::Su: return Item.Amount * level;
        default: return Item.Amount;
    }
}

int ItemLevelRule::HighestLevel() const {
    // As the shop pays.
    const auto paid = [this](int level) {
        const double price = PriceAt(level);
        return std::isfinite(price) && price <= LargestAmount;
    };
    if (Category == ItemInfoTypes::Shop) return 0;
    const int last = Category == ItemInfoTypes::Bu ? LevelsPerBuilding : std::numeric_limits<int>::max();
    if (!paid(0)) return 0;
    if (!paid(1)) return 1;
    // Reaching level `last` takes the price at `last - 1`, so a building needs level 2 to be paid.
    if (paid(last - 1)) return last;
    // From level 1 on a price is the item's price times a power of a multiplier. One that does not grow is
    // paid at every level, as found above; one that grows is paid up to a level and at none past it.
    int lastPaid = 1;
    int firstUnpaid = last - 1;
    while (firstUnpaid - lastPaid > 1) {
        // Halving the difference avoids the overflow that adding two levels near the largest int
        // would cause.
        const int middle = lastPaid + (firstUnpaid - lastPaid) / 2;
        (paid(middle) ? lastPaid : firstUnpaid) = middle;
    }
    // The price at a level buys the next one: if 9 is the last paid, the player stops at 10.
    return firstUnpaid;
}

double ItemLevelRule::PriceAt(int level) const {
    const auto grown = [&](double multiplier) { return Item.Price * std::pow(multiplier, level); };
    switch (Category) {
        case ItemInfoTypes::Bu:
            if (!IsFirst) return grown(Growth.ConstructionCostMultiplier);
            // Ignores the item's own price: level 0 is free, level 1 costs 50 and level 2 costs
            // 1002.
            return level < 2 ? level * FirstBuildingStepPrice : level + FirstBuildingTopPrice;
        case ItemInfoTypes::Pu:
            return IsFirst && level == 0 ? FirstBusinessPrice : grown(Growth.BusinessCostMultiplier);
        case ItemInfoTypes::Su:
            return IsFirst && level == 0 ? FirstSafeUpgradePrice : grown(Growth.ReputationCostMultiplier);
        default:
            // The store prices the other shop rows.
            return Item.Id.find("forcrystals") != std::string::npos ? Item.Price : 0;
    }
}

}  // namespace vellmora
