#pragma once

#include <string>

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class TextInput;

/// Lets the player delete all data once the confirmation word has been typed.
class DeleteAllDataWindow final : public SceneSingleton<DeleteAllDataWindow> {
public:
    struct Widgets {
        Object& Window;
        TextInput& UserConfirmInput;
        Button& ConfirmButton;
        Image& ConfirmPlate;
        Button& DeclineButton;
    };

    explicit DeleteAllDataWindow(Widgets widgets);

    Routine Show();
    void Hide() { _frame.Close(); }

private:
    void OnTyped(const std::string& text);
    void Decline();
    static void DeleteAll();

    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
