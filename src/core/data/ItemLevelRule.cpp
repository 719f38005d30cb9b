#include "core/data/ItemLevelRule.h"

#include <cmath>

#include "core/data/MenuItemLevel.h"

namespace vellmora {

namespace {

constexpr double FirstBusinessPrice = 80;
constexpr double FirstSafeUpgradePrice = 200;
constexpr double FirstBuildingStepPrice = 50;
constexpr double FirstBuildingTopPrice = 1000;

}  // namespace

double ItemLevelRule::BillSize(const UpgradeEntityData& growth, int level) {
    if (level == 1) return growth.CurrentBillSize_lvl1;
    if (level == 2) return growth.CurrentBillSize_lvl2;
    return growth.CurrentBillSize_lvl3;
}

void ItemLevelRule::Apply(MenuItemLevel& figures, int level) const {
    figures.Amount.SetValue(Item.Amount);
    if (Category == ItemInfoTypes::Bu) {
        const int next = level < LevelsPerBuilding ? level + 1 : level;
        figures.Amount.SetValue(level == 0 ? 0 : Item.Amount * BillSize(Growth, level));
        figures.NextAmount.SetValue(Item.Amount * BillSize(Growth, next));
    } else if (Category != ItemInfoTypes::Shop) {
        figures.Amount.SetValue(Item.Amount * level);
        figures.NextAmount.SetValue(Item.Amount);
    }
    figures.SetPrice(PriceAt(level));
}

double ItemLevelRule::PriceAt(int level) const {
    const auto grown = [&](double multiplier) { return Item.Price * std::pow(multiplier, level); };
    switch (Category) {
        case ItemInfoTypes::Bu:
            if (!IsFirst) return grown(Growth.ConstructionCostMultiplier);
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
