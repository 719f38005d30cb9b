#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// A message box for use inside a choice event: unlike the game's own, it changes no state.
class MessageScreen final : public Component {
public:
    struct Widgets {
        Object& Window;
        Text& Title;
        Text& Description;
        Button& OKButton;
    };

    explicit MessageScreen(const Widgets& widgets);

    /// The callback runs once the window has gone.
    void Show(std::string title, std::string description, Action callback);

private:
    Routine ShowPopup(Action callback);

    Widgets _ui;
    ModalFrame _frame;
};

}  // namespace vellmora
