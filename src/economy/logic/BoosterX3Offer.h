#pragma once

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Offers to triple what was earned while boosters ran. A period lasts from the first booster used until the
/// last timed one has ended, and every other period earns the offer.
class BoosterX3Offer {
public:
    /// At every use of a booster.
    void SetStartBoosterX3();
    /// At the end of every jackpot, money-gun and stocks run.
    void SetStopBoosterX3();
    bool IsWaiting() const { return _waiting; }

private:
    Routine TryStartBoosterX3(double money);

    bool _waiting = false;
};

}  // namespace vellmora
