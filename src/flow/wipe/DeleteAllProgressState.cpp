/*
 * Ties the confirmation window to a state: entering awaits its Show, and hiding the state closes
 * it too.
 */
#include "flow/wipe/DeleteAllProgressState.h"

#include "flow/wipe/DeleteAllDataWindow.h"

namespace vellmora {

Routine DeleteAllProgressState::OnEnter(EntryArgs /*args*/) {
    co_await DeleteAllDataWindow::Instance->Show();
}

void DeleteAllProgressState::Hide(bool force) {
    State::Hide(force);
    DeleteAllDataWindow::Instance->Hide();
}

}  // namespace vellmora
