/*
 * Gives the stored main screen or a fresh `GameState`, which it does not store.
 */
#include "core/fsm/Fsm.h"

#include "economy/states/GameState.h"

namespace vellmora {

StatePtr Fsm::MainOrNewGame() const {
    return MainState ? MainState : std::make_shared<GameState>();
}

}  // namespace vellmora
