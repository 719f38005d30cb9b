#pragma once

namespace vellmora {

/// How the reference player spends its time: bursts of swiping and rests, and how long it lets the safe fill.
struct Habits {
    static constexpr double SwipesPerSecond = 3;
    double SwipeSeconds = 60;
    double RestSeconds = 60;
    /// The player empties the safe when it is full, or after this long.
    double SafeRound = 600;
    /// Of the safe's round, the seconds that the player plays: all of it, or only the visit of one who comes
    /// back to a full safe.
    double PlayPerSafeRound = 600;

    /// Banknotes a second, averaged over a burst and its rest: the streak climbs from x1 to x5 within each
    /// burst (10 swipes at x1, 20 at x2, 20 at x3, the rest at x5).
    double BillsPerSecond() const {
        const double swipes = SwipeSeconds * SwipesPerSecond;
        const double atFive = swipes > 50 ? swipes - 50 : 0;
        const double paid = 10 + 20 * 2 + 20 * 3 + atFive * 5;
        return paid / (SwipeSeconds + RestSeconds);
    }
};

}  // namespace vellmora
