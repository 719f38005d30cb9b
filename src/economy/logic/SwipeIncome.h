#pragma once

#include <string>

#include "core/reactive/ConnectionCollector.h"
#include "platform/base/DateTime.h"

namespace vellmora {

/// Pays for swiped banknotes, and keeps the streak that raises the multiplier from x1 to x5.
class SwipeIncome {
public:
    /// The streak's multiplier after its last step.
    static constexpr int TopMultiplier = 5;

    SwipeIncome();

private:
    void OnSwipe(bool byHand);
    void CountTowardsStreak();
    void EndLapsedStreak();

    /// Swipes since the last step of the multiplier.
    int Counter = 0;
    DateTime _lastSwipe;
    ConnectionCollector _connections;
};

}  // namespace vellmora
