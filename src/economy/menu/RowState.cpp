/*
 * Chooses the state, colour and greyness of a menu row from its price and the player's money.
 * RowLookOf gathers the values and hands them to the building rule or the upgrade rule.
 */
#include "economy/menu/RowState.h"

#include <cmath>

#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"

namespace vellmora {

using enum ElementButtonColorType;

bool IsBuildingOpen(Data& data, int index) {
    const int current = data.BilletIndex.Value() / ItemLevelRule::LevelsPerBuilding;
    // Were LevelsPerBuilding 10, a BilletIndex of 23 would make building 2 current, and building 3
    // would open once building 2 reached level 10.
    return index == current || (index == current + 1 && data.Level(ItemInfoTypes::Bu, current).Value() >=
                                                            ItemLevelRule::LevelsPerBuilding);
}

RowLook UpgradeLook(double price, double money, double maxReward) {
    // With money 100 and price 500, a maxReward of 400 locks the row and 401 does not. The first
    // comparison keeps an affordable row available when maxReward is 0.
    if (!std::isfinite(price) || (price > money && price >= money + maxReward))
        return {.State = MenuItemState::LOCKED, .Color = Red, .Gray = true};
    if (price > money) return {.State = MenuItemState::NOT_MONEY, .Color = Red};
    return {.State = MenuItemState::AVAILABLE, .Color = Blue};
}

RowLook BuildingLook(int level, double price, double money, bool open) {
    if (level >= ItemLevelRule::LevelsPerBuilding) return {.Color = Green};
    const bool affordable = price <= money;
    // A closed building stays grey and locked even when affordable; money changes only its colour.
    if (!open) return {.State = MenuItemState::LOCKED, .Color = affordable ? Blue : Red, .Gray = true};
    return affordable ? RowLook{.State = MenuItemState::AVAILABLE, .Color = Blue}
                      : RowLook{.State = MenuItemState::NOT_MONEY, .Color = Red};
}

RowLook RowLookOf(Data& data, ItemInfoTypes type, int index) {
    const MenuItemLevel& level = data.Level(type, index);
    const double price = level.Price.Value();
    const double money = data.Money.Value();
    if (type == ItemInfoTypes::Bu)
        return BuildingLook(level.Value(), price, money, IsBuildingOpen(data, index));
    return UpgradeLook(price, money, data.MaxReward.Value());
}

}  // namespace vellmora
