#pragma once

#include "core/gamedata/Enums.h"
#include "core/gamedata/ItemInfo.h"

namespace vellmora {

class MenuItemLevel;

/// What an item gives and costs at a level.
struct ItemLevelRule {
    static constexpr int LevelsPerBuilding = 3;

    /// The factor of a building's banknote at a level from 1; higher levels than the last count as the last.
    static double BillSize(const UpgradeEntityData& growth, int level);

    /// Sets the amounts and then the price.
    void Apply(MenuItemLevel& figures, int level) const;

    /// What the item gives at a level: income a second, the safe's speed or capacity, or the bill.
    double AmountAt(int level) const;
    /// The price of the level after this one.
    double PriceAt(int level) const;
    /// Where a player who holds the largest amount of money stops: at the first level whose price is not
    /// paid, or at the last level there is.
    int HighestLevel() const;

    const UpgradeEntityData& Growth;
    const ItemInfo& Item;
    ItemInfoTypes Category;
    /// The first item of a category has prices of its own, which the tutorial is paced by.
    bool IsFirst;
};

}  // namespace vellmora
