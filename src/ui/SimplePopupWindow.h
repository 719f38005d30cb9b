#pragma once

#include "core/fsm/State.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// The message box with one button.
class SimplePopupWindow final : public SceneSingleton<SimplePopupWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Header;
        Text& Description;
        Button& Ok;
        Text& ButtonText;
    };

    explicit SimplePopupWindow(Widgets widgets);

    /// The texts are already in the player's language. Closing runs the callback, then enters `newState`, or
    /// the main screen when there is none.
    Routine Show(std::string header, std::string description, std::string button, Action callback,
                 StatePtr newState);
    /// Refused while the window opens, and once it has closed.
    void Hide();

private:
    Widgets _widgets;
    ModalFrame _frame;
    Action _callback;
    StatePtr _newState;
    bool _block = true;
};

}  // namespace vellmora
