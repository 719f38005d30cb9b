/*
 * Copies the levels and permanent boost counts of three upgrade categories out of a loaded save
 * into plain maps.
 */
#include "core/data/SaveHoldings.h"

#include "core/data/Data.h"

namespace vellmora {

namespace {

constexpr ItemInfoTypes UpgradeCategories[] = {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu};

}  // namespace

SaveHoldings SaveHoldings::Of(const Data& save) {
    SaveHoldings holdings;
    for (const ItemInfoTypes category : UpgradeCategories) {
        // Taken before the lookup, so a category that the save lacks still gets an entry, with an
        // empty list.
        std::vector<int>& levels = holdings.Levels[category];
        if (const auto items = save.ItemLevels.find(category); items != save.ItemLevels.end()) {
            for (const MenuItemLevel& level : items->second) levels.push_back(level.Value());
        }
        holdings.PermanentBoosts[category] = save.CheckedNonConsumable(category);
    }
    return holdings;
}

}  // namespace vellmora
