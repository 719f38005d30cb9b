#pragma once

#include "ads/offerwalls/Retry.h"
#include "core/data/OfferwallType.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The offerwall whose service pays out all waiting rewards in one step. There is one per process, kept
/// across scenes and wipes.
class PayoutOfferwall final : public SceneSingleton<PayoutOfferwall> {
public:
    static void ShowOffer(OfferwallType type);
    /// Collects what the player has earned while away.
    static void CheckReward();

private:
    void Start() override { Initialize(); }

    void Initialize();
    void RequestRewards();
    void Payout();

    Retry _initRetry;
    Retry _rewardRetry;
    Retry _payoutRetry;
};

}  // namespace vellmora
