#pragma once

#include "platform/base/DateTime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class AdsController;

/// Offers a money video, from time to time, to a player who is idle on the main screen or in the menu.
class AutomaticOffer {
public:
    explicit AutomaticOffer(AdsController& ads) : _ads(ads) {}

    /// Never ends.
    Routine Process();

    /// The offer's time has come, and a video could start now.
    bool IsVideoDue() const;
    bool IsClearOfInterstitials() const;

private:
    /// The offer that ends the first run's tutorial starts its video without a trace, and without asking
    /// again for the cooldown.
    Routine Offer(bool inLoop);
    void PutOff(int seconds);

    AdsController& _ads;
    DateTime _offerTime;
};

}  // namespace vellmora
