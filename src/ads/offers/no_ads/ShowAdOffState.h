#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the offer to remove ads.
class ShowAdOffState final : public State {
public:
    /// `firstCleanOpening` is the showing that comes by itself, before there is a countdown.
    explicit ShowAdOffState(bool firstCleanOpening) : _firstCleanOpening(firstCleanOpening) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    bool _firstCleanOpening;
};

}  // namespace vellmora
