/*
 * Opens the options window on entry, handing it the state machine's current collector, and closes
 * it when the state is hidden.
 */
#include "flow/options/ShowOptionsState.h"

#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "flow/options/OptionsController.h"

namespace vellmora {

Routine ShowOptionsState::OnEnter(EntryArgs /*args*/) {
    co_await OptionsController::Instance->Show(TheFsm().CurrentCollector);
}

void ShowOptionsState::Hide(bool force) {
    State::Hide(force);
    OptionsController::Instance->Hide();
}

}  // namespace vellmora
