#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The invitation to the next choice event.
class ShowEventWindowState final : public State {
public:
    /// `force` marks an invitation that opens by itself, and so comes back when it is put off.
    explicit ShowEventWindowState(bool force = false) : _force(force) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    bool _force;
};

}  // namespace vellmora
