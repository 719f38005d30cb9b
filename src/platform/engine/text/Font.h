#pragma once

#include <unordered_map>

#include "platform/device/DrawList.h"

namespace vellmora {

/// Lengths are in ems, from the pen on the base line.
struct Glyph {
    float Advance = 0;
    Rect Uv;
    Rect Plane;
};

/// The game's one typeface, baked as a distance field: sharp at any size, and outlined by moving a threshold.
class Font {
public:
    TexturePage Page;
    /// How far outside a glyph's edge the field reaches.
    float Spread = 1;
    float CapHeight = 0;

    void Add(char32_t code, const Glyph& glyph) { _glyphs[code] = glyph; }
    bool Has(char32_t code) const { return _glyphs.contains(code); }

    /// A question mark stands in for what the font lacks.
    const Glyph& GlyphOf(char32_t code) const {
        const auto found = _glyphs.find(code);
        return found != _glyphs.end() ? found->second : _glyphs.at(U'?');
    }

private:
    std::unordered_map<char32_t, Glyph> _glyphs{{U'?', {}}};
};

}  // namespace vellmora
