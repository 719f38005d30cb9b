#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the offer to triple what a run of boosters has earned, which is `EntryArgs::Money`.
class BoosterX3State final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
