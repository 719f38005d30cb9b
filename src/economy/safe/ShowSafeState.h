#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The safe's window, which leaves by itself.
class ShowSafeState final : public State {
public:
    bool BlockingAds() const override;
    Routine OnEnter(EntryArgs args) override;
    void Tick() override;
    void Hide(bool force) override;
};

}  // namespace vellmora
