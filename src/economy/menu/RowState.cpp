#include "economy/menu/RowState.h"

#include <cmath>

#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"

namespace vellmora {

bool IsBuildingOpen(Data& data, int index) {
    const int current = data.BilletIndex.Value() / ItemLevelRule::LevelsPerBuilding;
    return index == current || (index == current + 1 && data.Level(ItemInfoTypes::Bu, current).Value() >=
                                                            ItemLevelRule::LevelsPerBuilding);
}

MenuItemState RowStateOf(Data& data, ItemInfoTypes type, int index) {
    const MenuItemLevel& level = data.Level(type, index);
    const double price = level.Price.Value();
    const double money = data.Money.Value();
    if (type == ItemInfoTypes::Bu) {
        if (level.Value() >= ItemLevelRule::LevelsPerBuilding) return MenuItemState::MAX_LEVEL;
        if (!IsBuildingOpen(data, index)) return MenuItemState::LOCKED;
    } else if (!std::isfinite(price) || (price > money && price >= money + data.MaxReward.Value())) {
        return MenuItemState::LOCKED;
    }
    return price > money ? MenuItemState::NOT_MONEY : MenuItemState::AVAILABLE;
}

}  // namespace vellmora
