#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The options window, which leaves by itself.
class ShowOptionsState final : public State {
public:
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
