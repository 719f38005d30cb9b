/*
 * Adds a pill with a count on it, and a component that widens both when the text outgrows its box.
 * The caller gets the text and simply changes its value; the component notices this in its late
 * update.
 */
#include "scenes/kit/CountBadge.h"

#include <algorithm>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "scenes/kit/Kit.h"

namespace vellmora {

namespace {

class GrowsWithText final : public Component {
public:
    GrowsWithText(Text& text, Vec2 size, Vec2 textSize) : _text(text), _size(size), _textSize(textSize) {}

private:
    void LateUpdate() override {
        // Measuring happens only when the value has changed. The stored value starts empty, so a
        // badge without text keeps its given size.
        if (_text.Value() == _measured) return;
        _measured = _text.Value();
        // A box without width lets the line run as long as it is.
        const Rect line{{}, {0, _textSize.Y}};
        const float needed =
            TextLayout::Of(_measured, _text.Style(), line, Engine::Current().Library().Glyphs())
                .Bounds.Size()
                .X;
        // The given width is the minimum, so a shorter count brings the pill back to it. With a
        // pill of 100, a text box of 80 and a line of 110, the text becomes 110 and the pill 100 +
        // 110 - 80 = 130, which keeps the 20 units of margin.
        const float textWidth = std::max(_textSize.X, needed);
        Owner().Sized(_size.X + textWidth - _textSize.X, _size.Y);
        _text.Owner().Sized(textWidth, _textSize.Y);
    }

    Text& _text;
    Vec2 _size;
    Vec2 _textSize;
    std::string _measured;
};

}  // namespace

Text& AddCountBadge(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size,
                    const TextStyle& style, Vec2 textAt, Vec2 textSize) {
    Object& badge = AddImage(parent, std::move(name), sprite, at, size).Owner();
    Text& count = AddText(badge, "Count", style, textAt, textSize);
    badge.Add<GrowsWithText>(count, size, textSize);
    return count;
}

}  // namespace vellmora
