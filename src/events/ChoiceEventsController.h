#pragma once

#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Runs the choice events: which one is next, its start and its resume after the app was closed, its stop,
/// and the income that goes on meanwhile.
class ChoiceEventsController final : public SceneSingleton<ChoiceEventsController> {
public:
    /// Holds back the resume of an interrupted event until the start-up state has done its own work.
    static inline ProcessStatic<bool> WaitBootstrapOnSaveState{true};

    /// From the start of an event to the end of its closing fade.
    static bool IsEventActive();
    /// The id of the last completed event; -1 when there is none.
    static int GetLastEventLevel();

    /// Resumes an interrupted event, or starts the first one when it is due.
    void InitStarting();
    /// Starts the event after the last completed one.
    void StartCurrentEvent();
    /// Starts the event once the prestige tutorial is out of the way. Unless `immediately`, it also waits for
    /// an idle player on the main screen.
    void TryStartEvent(int id, bool immediately);
    void InterstitialClosed();
};

}  // namespace vellmora
