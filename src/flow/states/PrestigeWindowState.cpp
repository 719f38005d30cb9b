/*
 * Shows the prestige window on entry and closes it on hide, through the window controller's static
 * functions.
 */
#include "flow/states/PrestigeWindowState.h"

#include "economy/prestige/ControllerPrestigeWindow.h"

namespace vellmora {

Routine PrestigeWindowState::OnEnter(EntryArgs /*args*/) {
    co_await ControllerPrestigeWindow::Show();
}

void PrestigeWindowState::Hide(bool force) {
    State::Hide(force);
    ControllerPrestigeWindow::Hide();
}

}  // namespace vellmora
