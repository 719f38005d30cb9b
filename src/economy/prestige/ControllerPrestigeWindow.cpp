/*
 * Drives the modal window in which prestige points are spent. Start wires the close button, the
 * points text and the rows, whose clicks go to the prestige controller. The static calls reach the
 * window through Instance and do nothing without one. Lock flags block closing by the player and
 * buying independently.
 */
#include "economy/prestige/ControllerPrestigeWindow.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/prestige/UIPrestigeElement.h"
#include "economy/states/GameState.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

ControllerPrestigeWindow::ControllerPrestigeWindow(Widgets widgets)
    : _widgets(std::move(widgets)),
      _frame(_widgets.Window, {.CloseSeconds = 0.4f,
                               .CloseWait = 0.45f,
                               .TintAlpha = 0.75f,
                               .TintDismisses = false,
                               .TintFirst = true}) {}

void ControllerPrestigeWindow::Start() {
    OnClickWithSound(_widgets.Close, [this] { Dismiss(); });
    _connections += TheData().PrestigePoints.Bind([this](double points) {
        _widgets.CurrentCount.SetValue("<sprite=\"prestige_res\" index=0>  " +
                                       Utils::ShortStringFloor(points));
    });
    for (UIPrestigeElement* row : _widgets.Elements) {
        _connections += row->Click.Listen([this, type = row->Type()] {
            // Tested at the press rather than when wiring, so a lock set later also holds for rows
            // already connected.
            if (IsLocked(PrestigeWindowLockFlags::BuySection)) return;
            if (Context::Current().Prestige.BuyItem(type)) Sounder::Play("purchase");
        });
    }
}

Routine ControllerPrestigeWindow::Show() {
    // The frame gets Dismiss rather than Hide, so that this way out obeys the Close lock too.
    if (Instance != nullptr && !Instance->_frame.IsOpen())
        co_await Instance->_frame.Open([] { Instance->Dismiss(); });
}

void ControllerPrestigeWindow::Hide() {
    // Ignores the lock, so code can close a window that the player may not.
    if (Instance != nullptr && Instance->_frame.IsOpen()) TheCoroutines().Execute(Instance->CloseAndLeave());
}

void ControllerPrestigeWindow::ShowIcon(bool state) {
    Utils::SetActiveSafe(IconRect(), state);
}

void ControllerPrestigeWindow::LockWindow(PrestigeWindowLockFlags flag) {
    // Replaces the whole set of flags instead of adding to it; None unlocks everything.
    if (Instance != nullptr) Instance->_lockFlag = flag;
}

Object* ControllerPrestigeWindow::IconRect() {
    return Instance != nullptr ? &Instance->_widgets.Icon : nullptr;
}

bool ControllerPrestigeWindow::IsLocked(PrestigeWindowLockFlags control) const {
    // Tests for a shared bit: All is 63, and 63 & 4 is 4, so it blocks BuySection as well as
    // Close.
    return (static_cast<unsigned>(_lockFlag) & static_cast<unsigned>(control)) != 0;
}

void ControllerPrestigeWindow::Dismiss() const {
    if (!IsLocked(PrestigeWindowLockFlags::Close)) Hide();
}

Routine ControllerPrestigeWindow::CloseAndLeave() {
    // The state changes after the frame has finished closing, and the tutorial's wait ends last,
    // once the move to GameState has been requested.
    co_await _frame.CloseAndWait();
    TheFsm().CurrentState->GoTo<GameState>();
    TheData().WaitingStartPrestigeTutorial.SetValue(false);
}

}  // namespace vellmora
