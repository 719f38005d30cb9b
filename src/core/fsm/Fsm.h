#pragma once

#include "core/fsm/State.h"

namespace vellmora {

/// Which screen the player is on. Transitions go through `State::GoTo`.
class Fsm {
public:
    /// The first state's entry routine is not started.
    explicit Fsm(const StatePtr& initialState) : CurrentState(initialState), PreviousState(initialState) {}

    StatePtr CurrentState;
    StatePtr PreviousState;
    /// The main screen that was entered last; null until there has been one.
    StatePtr MainState;
    /// Emptied by every transition.
    ConnectionCollector CurrentCollector;

    /// Where windows go back to: `MainState`, or a new `GameState` when there is none yet.
    StatePtr MainOrNewGame() const;
    /// Goes there from the current state.
    void ReturnToMain() { CurrentState->GoTo(MainOrNewGame()); }
};

}  // namespace vellmora
