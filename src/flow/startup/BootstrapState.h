#pragma once

#include "core/fsm/State.h"
#include "platform/base/ProcessStatic.h"

namespace vellmora {

/// The machine's first state: the terms, the games service and the first-run tutorial, then the first screen.
/// No transition leads here; the scene root starts its entry routine.
class BootstrapState final : public State {
public:
    static inline ProcessStatic<bool> TutorialIsRunning{false};
    static inline ProcessStatic<bool> GamesServiceInitialized{false};

    Routine OnEnter(EntryArgs args) override;

    /// Chooses the first screen: a running offer's window, or else the main screen. A choice event that was
    /// resumed at start-up calls it when it gives the game back.
    static void EndActions();
};

}  // namespace vellmora
