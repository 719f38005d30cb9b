#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "core/gamedata/Enums.h"

namespace vellmora {

class Data;

/// The levels and permanent boosts that a save holds. The game plays them whatever its game data says: a save
/// can stand past the levels that the data's prices let money buy, and hold more boosts than the data sells.
struct SaveHoldings {
    /// By category, by index in the game data's list.
    std::map<ItemInfoTypes, std::vector<int>> Levels;
    /// By category, as the start leaves them.
    std::map<ItemInfoTypes, int> PermanentBoosts;

    /// 0 for what the save does not hold.
    int LevelOf(ItemInfoTypes category, std::size_t index) const {
        const auto levels = Levels.find(category);
        return levels != Levels.end() && index < levels->second.size() ? levels->second[index] : 0;
    }
    int BoostsOf(ItemInfoTypes category) const {
        const auto boosts = PermanentBoosts.find(category);
        return boosts != PermanentBoosts.end() ? boosts->second : 0;
    }

    /// What the save holds, read as its game data reads it.
    static SaveHoldings Of(const Data& save);
};

}  // namespace vellmora
