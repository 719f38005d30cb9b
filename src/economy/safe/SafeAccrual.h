#pragma once

#include "platform/base/DateTime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

bool IsSafeBoosted();
/// With the safe booster, while that runs.
double SafeSpeedPerHour();
/// What the safe holds, as a fraction of its capacity.
double SafeFill();

/// Fills the safe with the passing of time. Time spent away counts in full when the network confirms the
/// device's clock, not at all when it contradicts it, and up to an allowance when there is no network.
class SafeAccrual {
public:
    /// Seconds of double profit that ran while the game was closed. The next pass adds them, and pays its gap
    /// at the rate without double profit; an away-time credit that pays nothing for the gap drops them too.
    float DoubleProfitTime = 0;

    /// Credits the time since the last pass.
    void Pass();

private:
    /// The terms at the moment of a pass, which hold for its whole gap.
    struct Terms {
        double SpeedPerSecond = 0;
        double Capacity = 0;
        bool Boosted = false;
        /// Paid on top of the gap, at the same speed.
        double ExtraSeconds = 0;
    };

    Routine CheckWithInet(DateTime now, DateTime from, Terms terms);
    void CreditAwayTime(double seconds, Terms terms);
    static void Credit(double seconds, Terms terms);
};

}  // namespace vellmora
