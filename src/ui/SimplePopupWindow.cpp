/*
 * Fills the box, opens it through `ModalFrame` and leaves through `Hide`, whether by button, back
 * key or overlay. `_block` lets one `Hide` through for each opening.
 */
#include "ui/SimplePopupWindow.h"

#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "platform/base/Log.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Tint.h"

namespace vellmora {

// The wait of 0.25 seconds is shorter than the default growth of 0.4, so the box can be closed
// while still growing.
SimplePopupWindow::SimplePopupWindow(Widgets widgets)
    : _widgets(widgets), _frame(widgets.Window, {.OpenWait = Tint::SettleSeconds}) {
    OnClickWithSound(widgets.Ok, [this] { Hide(); });
}

Routine SimplePopupWindow::Show(std::string header, std::string description, std::string button,
                                Action callback, StatePtr newState) {
    _widgets.Header.SetValue(std::move(header));
    Log::Trace("The popup tells " + description);
    _widgets.Description.SetValue(std::move(description));
    _widgets.ButtonText.SetValue(std::move(button));
    _callback = std::move(callback);
    _newState = std::move(newState);
    _block = true;
    co_await _frame.Open([this] { Hide(); });
    _block = false;
}

void SimplePopupWindow::Hide() {
    if (std::exchange(_block, true)) return;
    // Taken before the callback runs, so nothing the callback does to the member changes where
    // this closing leads.
    const StatePtr next = std::exchange(_newState, nullptr);
    if (const Action callback = std::exchange(_callback, nullptr)) callback();
    _frame.Close();
    TheFsm().CurrentState->GoTo(next ? next : TheFsm().MainOrNewGame());
}

}  // namespace vellmora
