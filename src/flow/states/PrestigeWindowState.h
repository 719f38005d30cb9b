#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// The prestige window, which leaves by itself.
class PrestigeWindowState final : public State {
public:
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;
};

}  // namespace vellmora
