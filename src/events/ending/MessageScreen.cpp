/*
 * Shows a titled message, waits for the OK button and calls back after the window has closed.
 */
#include "events/ending/MessageScreen.h"

#include "core/routines/Waits.h"
#include "platform/engine/widgets/Text.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

MessageScreen::MessageScreen(const Widgets& widgets) : _ui(widgets), _frame(widgets.Window) {}

void MessageScreen::Show(std::string title, std::string description, Action callback) {
    _ui.Title.SetValue(std::move(title));
    _ui.Description.SetValue(std::move(description));
    StartRoutine(ShowPopup(std::move(callback)));
}

// The callback is taken by value because Show returns while this routine is still waiting; the
// coroutine keeps its own copy until the end.
Routine MessageScreen::ShowPopup(Action callback) {
    _frame.BeginOpen();
    co_await WaitButton(_ui.OKButton);
    Sounder::PlayButtonSound();
    co_await _frame.CloseAndWait();
    callback();
}

}  // namespace vellmora
