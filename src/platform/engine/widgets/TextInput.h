#pragma once

#include <string>

#include "platform/base/ListenerList.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Text;

/// One line of typing. It has the keyboard for as long as its object is switched on.
class TextInput final : public Component, public IKeyHandler {
public:
    /// `caret` is placed after the text, so it must be a child of the text's object.
    TextInput(Text& shown, Object& caret) : _shown(shown), _caret(caret) {}

    ListenerList<const std::string&> Changed;

    const std::string& Value() const;
    void SetValue(std::string value);

    bool OnKey(const InputEvent& event) override;

private:
    void LateUpdate() override;

    Text& _shown;
    Object& _caret;
};

}  // namespace vellmora
