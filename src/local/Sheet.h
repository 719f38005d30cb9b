#pragma once

#include <string>
#include <vector>

#include "platform/base/ListenerList.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Text;

/// The sheets belong to the services, not to the game, so their texts are not in the game data.
std::string InSystemLanguage(std::string english, std::string russian);

struct SheetSpec {
    /// Of the sheet's canvas.
    std::string Name;
    std::string Title;
    /// The room between the title and the buttons.
    float BodyHeight = 400;
    /// Every sheet takes the focus from the game. One that stands for a full-screen activity also pauses it.
    bool PausesGame = false;
    /// Runs after the back key has closed the sheet.
    Action OnDismissed;
};

/// A card on which a stand-in shows what a real service would: above the game, taking all input, and saying
/// that it is a stand-in. It lives until it is closed, across scenes too; refer to it through `Weak`.
class Sheet final : public Component, public IKeyHandler {
public:
    static constexpr float BodyWidth = 820;

    static Sheet& Open(SheetSpec spec);

    /// While cleared, the back key does nothing.
    bool Dismissible = true;

    Sheet(SheetSpec spec, Object& body, Object& buttonRow);

    /// For the service to fill. Its origin is in its middle.
    Object& Body() const { return _body; }
    /// Ink text, wrapped and shrunk to fit, centred `y` above the body's middle.
    Text& AddText(const std::string& name, std::string text, float size, float y, float height) const;

    /// The buttons share the row at the card's foot, from left to right. A click closes the sheet, then acts.
    Button& AddButton(const std::string& name, std::string label, std::string_view sprite, Action action);
    /// A button that does what the back key does.
    Button& AddDismissButton(const std::string& name, std::string label);

    /// Gives the game its focus back. Closing twice is harmless.
    void Close();

    bool OnKey(const InputEvent& event) override;

private:
    static void TellEngine();
    void CloseThen(const Action& action);

    SheetSpec _spec;
    Object& _body;
    Object& _buttonRow;
};

}  // namespace vellmora
