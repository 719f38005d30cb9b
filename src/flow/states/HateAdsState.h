#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// Pelkin grumbles about the interstitial that has just ended, then leads the player to the shop.
class HateAdsState final : public State {
public:
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    void LeaveToShop();
};

}  // namespace vellmora
