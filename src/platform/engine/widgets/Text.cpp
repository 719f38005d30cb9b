/*
 * Shows a string through a cached layout, which is made anew when the text, the style or the area
 * differs. `Draw` gets the layout first, then paints the glyphs from the font's page in up to two
 * passes, and last the inline pictures from their own pages.
 */
#include "platform/engine/widgets/Text.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/text/Font.h"

namespace vellmora {

namespace {

/// How far accents and descenders reach beyond the lines, in ems.
constexpr float Overhang = 0.12f;

const Font& TheFont() {
    return Engine::Current().Library().Glyphs();
}

}  // namespace

Text::Text(const TextStyle& style, std::string value) : _style(style), _value(std::move(value)) {
    Tint = style.Tint;
}

void Text::SetValue(std::string value) {
    if (value == _value) return;
    _value = std::move(value);
    _laidOutIn.reset();
}

// Overwrites `Tint`, so a colour or fade set on the graphic before this call is lost.
void Text::SetStyle(const TextStyle& style) {
    _style = style;
    Tint = style.Tint;
    _laidOutIn.reset();
}

const TextLayout& Text::Layout() {
    return LayoutIn(Owner().LocalRect());
}

const TextLayout& Text::LayoutIn(const Rect& area) {
    // An empty `_laidOutIn` differs from every rectangle, which is how the setters force a new
    // layout.
    if (_laidOutIn != area) _layout = TextLayout::Of(_value, _style, area, TheFont());
    _laidOutIn = area;
    return _layout;
}

void Text::Draw(Painter& painter, const Rect& area) {
    if (_value.empty()) return;
    const TextLayout& layout = LayoutIn(area);
    // Only the glyphs depend on this answer; the pictures below are tried on their own.
    if (painter.Begin(TheFont().Page, Material::Glyph,
                      layout.Bounds.Grown((Overhang + _style.Outline) * layout.FittedSize))) {
        // Every outline first, so that none cuts into the letter before it.
        if (_style.Outline > 0) DrawMarks(painter, true);
        DrawMarks(painter, false);
    }
    for (const auto& picture : layout.Pictures) {
        if (!painter.Begin(*picture.Shown->Page, Material::Plain, picture.Area)) continue;
        // Takes just the alpha of `Tint`, so pictures fade with the text but do not take its
        // colour.
        painter.SetInk({Color().WithAlpha(Tint.A)});
        painter.Picture(*picture.Shown, picture.Area, picture.Shown->Uv);
    }
}

// Reads `_layout` as it stands, so `LayoutIn` must have run for the current area.
void Text::DrawMarks(Painter& painter, bool outline) const {
    const float emsPerField = 2 * TheFont().Spread;
    // The letter's own edge lies at 0.5, and an outline moves it outwards: 0.1 em with a `Spread`
    // of 0.2 gives 0.5 - 0.1 / 0.4 = 0.25. `Outline` must stay below `Spread`, since `edge` is a
    // divisor further down.
    const float edge = 0.5f - (outline ? _style.Outline / emsPerField : 0);
    const float pixelsPerUnit = painter.PixelsPerUnit();
    for (const auto& mark : _layout.Marks) {
        // Alpha is set to 1 here because `Tint.A` is multiplied in below; otherwise a half-faded
        // text would be drawn at a quarter.
        const Color color = outline ? _style.OutlineTint : mark.Tint.value_or(Tint.WithAlpha(1));
        // On tiny text the soft edge must still end inside the field, or the glyph's whole quad shows.
        const float sharpness = std::max(emsPerField * mark.Size * pixelsPerUnit, 0.5f / edge);
        painter.SetInk({color.WithAlpha(color.A * Tint.A), edge, sharpness});
        painter.Quad(mark.Area, mark.Uv);
    }
}

}  // namespace vellmora
