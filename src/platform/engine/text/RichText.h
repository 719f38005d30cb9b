#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace vellmora {

/// One character or inline picture, with what the tags around it say.
struct RichCharacter {
    char32_t Code = 0;
    /// "inline/name_index" for a picture.
    std::string SpriteName;
    std::optional<Color> Tint;
    std::optional<float> Size;
    bool Struck = false;
    std::optional<Color> StrikeTint;
};

/// Reads `<sprite="name" index=1>`, `<color=#rrggbb>`, `<size=35>` and `<s>` or `<s color=#rrggbb>`, with
/// their closing tags. Anything else in angle brackets is plain text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

}  // namespace vellmora
