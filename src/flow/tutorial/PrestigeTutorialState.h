#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// Introduces prestige and its window. Completing it opens the way to the choice events.
class PrestigeTutorialState final : public State {
public:
    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
};

}  // namespace vellmora
