#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// Celebrates a gain of money or prestige, then goes on to `state`, or to a new `GameState` without one.
class InappEffectMoneyState final : public State {
public:
    explicit InappEffectMoneyState(StatePtr state) : _state(std::move(state)) {}

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;

private:
    StatePtr _state;
};

}  // namespace vellmora
