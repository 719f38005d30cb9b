/*
 * Edits the string held by the shown `Text`, which is the sole copy of the value. Keys build a new
 * string and go through `SetValue`, which tells `Changed`; `LateUpdate` then puts the caret behind
 * the laid-out line.
 */
#include "platform/engine/widgets/TextInput.h"

#include <bit>

#include "platform/device/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr std::size_t LongestInBytes = 32;
constexpr float CaretGap = 6;

// Removes a whole UTF-8 character: continuation bytes start with a single one bit, so "é" (C3 A9)
// loses A9 in the loop and C3 after it.
void DropLastCharacter(std::string& text) {
    const auto continues = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; };
    while (!text.empty() && continues(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

const std::string& TextInput::Value() const {
    return _shown.Value();
}

void TextInput::SetValue(std::string value) {
    if (value == Value()) return;
    _shown.SetValue(std::move(value));
    Changed.Invoke(Value());
}

bool TextInput::OnKey(const InputEvent& event) {
    if (event.What == InputEvent::Kind::Back) return false;
    std::string value = Value() + event.Text;
    if (event.What == InputEvent::Kind::Backspace) DropLastCharacter(value);
    // Without angle brackets nothing that is typed can be taken for a tag.
    std::erase(value, '<');
    // Text that would grow too long is refused whole, not cut, yet the key still counts as
    // handled. The limit is in bytes, so accented letters use it up sooner.
    if (value.size() <= LongestInBytes) SetValue(std::move(value));
    return true;
}

void TextInput::LateUpdate() {
    const Rect& line = _shown.Layout().Bounds;
    _caret.SetLocalPosition({line.Max.X + CaretGap, line.Center().Y});
    // Visible for the first half of each second.
    _caret.Alpha = std::fmod(Time::SinceStart(), 1) < 0.5 ? 1 : 0;
}

}  // namespace vellmora
