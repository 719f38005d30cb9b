#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/text/TextStyle.h"

namespace vellmora {

class Font;
struct Sprite;

/// A text set in its box, ready to draw.
struct TextLayout {
    struct Mark {
        Rect Area;
        Rect Uv;
        float Size = 0;
        std::optional<Color> Tint;
    };

    struct Picture {
        Rect Area;
        const Sprite* Shown = nullptr;
    };

    std::vector<Mark> Marks;
    std::vector<Picture> Pictures;
    /// Of the lines.
    Rect Bounds;
    /// The style's size, or what it shrank to.
    float FittedSize = 0;

    /// A box without width or height sets no limit on that axis.
    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box, const Font& font);
};

}  // namespace vellmora
