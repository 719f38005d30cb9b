/*
 * Lends the message box to the state machine: entering shows the window and waits until it has
 * opened.
 */
#include "ui/ShowSimplePopupWindow.h"

#include "ui/SimplePopupWindow.h"

namespace vellmora {

ShowSimplePopupWindow::ShowSimplePopupWindow(std::string description, std::string header, std::string button,
                                             Action callback, StatePtr newState)
    : _description(std::move(description)),
      _header(std::move(header)),
      _button(std::move(button)),
      _callback(std::move(callback)),
      _newState(std::move(newState)) {}

Routine ShowSimplePopupWindow::OnEnter(EntryArgs /*args*/) {
    // Members are passed as copies, so the state keeps its texts and callback.
    co_await SimplePopupWindow::Instance->Show(_header, _description, _button, _callback, _newState);
}

// `force` makes no difference; the window itself decides whether it may close.
void ShowSimplePopupWindow::Hide(bool /*force*/) {
    SimplePopupWindow::Instance->Hide();
}

}  // namespace vellmora
