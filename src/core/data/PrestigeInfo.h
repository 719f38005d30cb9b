#pragma once

#include "core/gamedata/BaseModInfo.h"
#include "core/reactive/Cell.h"

namespace vellmora {

/// The factors that the bought prestige levels give.
struct PrestigeInfo {
    /// Multiplies the durations of boosters.
    Cell<double> BoosterBonusMod{1};
    /// Multiplies passive and swipe income and the safe's speed and capacity.
    Cell<double> IncomeMod{1};

    /// Takes over the factor that a level of a track gives.
    void SetPrestigeInfo(const BaseModInfo& level) {
        if (level.IncomeMod) IncomeMod.SetValue(*level.IncomeMod);
        if (level.BoosterMod) BoosterBonusMod.SetValue(*level.BoosterMod);
    }
};

}  // namespace vellmora
