#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the offer to double the free booster.
class X2BoostersBannerState final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
