#pragma once

#include "core/data/SaveHoldings.h"

namespace vellmora {

class Gd;

/// The most money that the game makes of a game data with a save: every item at the highest level that the
/// largest amount of money buys or that the save holds, and every multiplier, booster and prestige bonus that
/// the data names at its highest, the permanent boosts at least as many as the save holds.
struct HighestAmounts {
    /// The dearest first level of a business, safe upgrade or building.
    double FirstPrice = 0;
    /// Passive income a second, while both boosters of passive income run.
    double PassiveIncome = 0;
    /// One swipe, at the best multiplier of the streak and the boosters.
    double Swipe = 0;
    double SafeCapacity = 0;
    /// What the safe gains in an hour, while its booster runs.
    double SafeSpeed = 0;
    /// The largest money reward of a video or a cash pack.
    double Reward = 0;

    /// For a document that the check found whole: every table that these sums read is there. A save that
    /// holds nothing is a new one.
    static HighestAmounts Of(const Gd& data, const SaveHoldings& save = {});
};

}  // namespace vellmora
