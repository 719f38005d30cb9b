#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the window that sells double-profit time.
class DoubleProfitState final : public State {
public:
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
