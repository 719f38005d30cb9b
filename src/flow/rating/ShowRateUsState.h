#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The request for a rating, which goes back to the main state by itself.
class ShowRateUsState final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
