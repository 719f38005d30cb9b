#pragma once

#include <optional>

namespace vellmora {

/// One level of a prestige track.
struct BaseModInfo {
    int Level = 0;
    /// In prestige points.
    double Cost = 0;
    /// The income factor at this level; present in a record typed IncomeModInfo.
    std::optional<double> IncomeMod;
    /// The factor of booster durations at this level; present in a record typed BoosterModInfo.
    std::optional<double> BoosterMod;
};

}  // namespace vellmora
