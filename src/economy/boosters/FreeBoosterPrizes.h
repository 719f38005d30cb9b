#pragma once

#include <vector>

#include "core/gamedata/Enums.h"

namespace vellmora {

struct FreeBoostInfo;

struct FreeBoosterExtensions {
    /// `None` for crystals.
    static constexpr BoosterType ToBoosterType(FreeBoosterType type) {
        return type == FreeBoosterType::Crystals ? BoosterType::None : static_cast<BoosterType>(type);
    }
};

/// What the free booster costs and gives: first a money gun, stocks, a safe booster and crystals, in this
/// order, and from then on a prize by chance. `given` is the number of prizes that the player has had.
class FreeBoosterPrizes {
public:
    static constexpr int ScriptedCount = 4;

    explicit FreeBoosterPrizes(const FreeBoostInfo& info);

    /// The progress that the next prize needs.
    double Cost(int given) const;
    /// `roll` is uniform in [0, 1).
    FreeBoosterType Pick(int given, double roll) const;
    int GiveCount(FreeBoosterType type) const;

private:
    /// A range of the draw. It starts where the one before it ends.
    struct FreeBoosterChance {
        float EndValue;
        FreeBoosterType Type;
    };

    const FreeBoostInfo& _info;
    std::vector<FreeBoosterChance> _chances;
    float _drawLimit = 0;
};

}  // namespace vellmora
