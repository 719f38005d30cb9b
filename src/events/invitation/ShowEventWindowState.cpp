/*
 * Ties the invitation window to a game state; either the state's own flag or the entry arguments
 * can force it.
 */
#include "events/invitation/ShowEventWindowState.h"

#include "events/invitation/UIEventWindow.h"

namespace vellmora {

Routine ShowEventWindowState::OnEnter(EntryArgs args) {
    co_await UIEventWindow::Instance->Show(_force || args.Force);
}

void ShowEventWindowState::Hide(bool /*force*/) {
    UIEventWindow::Instance->Hide();
}

}  // namespace vellmora
