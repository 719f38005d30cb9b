/*
 * Turns the two buttons into one stream of answers and leaves hiding the window to whoever
 * listens. The frame's callback hides it itself and goes to GameState, sending nothing.
 */
#include "flow/wipe/WipeConfirmWindow.h"

#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "economy/states/GameState.h"
#include "ui/Clicks.h"

namespace vellmora {

WipeConfirmWindow::WipeConfirmWindow(Widgets widgets)
    : _frame(widgets.Window, {.CloseSeconds = 0.4f, .TintFirst = true}) {
    OnClickWithSound(widgets.ConfirmBtn, [this] { OnWipeConfirmWindowClicked.Send(true); });
    OnClickWithSound(widgets.RejectBtn, [this] { OnWipeConfirmWindowClicked.Send(false); });
}

Routine WipeConfirmWindow::Show() {
    return _frame.Open([this] {
        Hide();
        TheFsm().CurrentState->GoTo<GameState>();
    });
}

}  // namespace vellmora
