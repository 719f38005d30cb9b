/*
 * Sets rich text into a box. Measure turns the parsed characters into items with advances at full
 * size, BreakLines cuts them into lines and Extent sizes the block. TextLayout::Of repeats the
 * last two at falling scales until the block fits or the scale drops below its floor, then emits
 * marks and pictures line by line from the top. Lines are spans into the item vector, which must
 * stay unchanged while they are in use.
 */
#include "platform/engine/text/TextLayout.h"

#include <limits>
#include <span>

#include "platform/engine/draw/Sprite.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/RichText.h"

namespace vellmora {

namespace {

constexpr float LinePitch = 1.24f;
constexpr float PictureHeight = 1.08f;
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestScale = 0.1f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Measured at the style's full size.
struct Item {
    RichCharacter Source;
    const Sprite* Picture = nullptr;
    float Size = 0;
    float Advance = 0;
};

struct Line {
    std::span<const Item> Items;
    float Width = 0;
};

Rect PictureRect(const Sprite& sprite, float size) {
    const Rect natural = sprite.NaturalRect();
    const float scale = size * PictureHeight / sprite.Size.Y;
    const float half = size * PictureHeight / 2;
    // A picture with its pivot on its right edge, such as a cross-out, lies over what stands before it.
    const bool overstrikes = sprite.Pivot.X > 0.9f;
    // If the natural rectangle runs from -100 to 0, the right edge stays at 0. Measure takes that
    // edge as the advance, so such a picture moves the pen nowhere.
    const float left = overstrikes ? natural.Min.X * scale : 0;
    return {{left, -half}, {left + sprite.Size.X * scale, half}};
}

std::vector<Item> Measure(std::string_view text, const TextStyle& style, const Font& font) {
    std::vector<Item> items;
    for (RichCharacter& character : ParseRichText(text)) {
        Item item{.Size = character.Size.value_or(style.Size)};
        if (character.SpriteName.empty()) {
            item.Advance = font.GlyphOf(character.Code).Advance * item.Size;
        } else {
            item.Picture = FindSprite(character.SpriteName);
            // An unknown picture is dropped and takes up no room.
            if (item.Picture == nullptr) continue;
            item.Advance = PictureRect(*item.Picture, item.Size).Max.X;
        }
        // Moved last, because the size, name and code are read from it above.
        item.Source = std::move(character);
        items.push_back(std::move(item));
    }
    return items;
}

/// Breaks at blanks only: a word that is too long makes the text shrink rather than being cut.
std::vector<Line> BreakLines(std::span<const Item> items, float width) {
    std::vector<Line> lines;
    std::size_t start = 0;
    float pen = 0;
    // The line as it would be if cut at the latest blank, measured without that blank.
    std::optional<Line> upToBlank;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t code = items[i].Source.Code;
        if (code == U' ' || code == U'\n') upToBlank = Line{items.subspan(start, i - start), pen};
        pen += items[i].Advance;
        // Take "ab cd" with advances of 10 and a width of 35: the pen reaches 40 at "c", "ab" is
        // stored with width 20, and reading resumes at "c". The blank belongs to neither line.
        // With no blank to cut at, the line runs on past the width.
        if (upToBlank && (code == U'\n' || pen > width)) {
            lines.push_back(*upToBlank);
            i = start + upToBlank->Items.size();
            start = i + 1;
            pen = 0;
            upToBlank.reset();
        }
    }
    // Added even when empty, so there is at least one line; Extent needs that for its maximum and
    // for the size minus one.
    lines.push_back({items.subspan(start), pen});
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
    // Three lines at size 50 are 50 * (1 + 2 * 1.24) = 174 high. The outline counts on both sides.
    return {std::ranges::max(lines, {}, &Line::Width).Width + 2 * style.Outline * style.Size,
            style.Size * (1 + LinePitch * static_cast<float>(lines.size() - 1))};
}

/// `pen` is half way up the capitals.
void Place(const Item& item, Vec2 pen, float scale, const Font& font, TextLayout& layout) {
    const float size = item.Size * scale;
    if (item.Picture != nullptr) {
        const Rect rect = PictureRect(*item.Picture, size);
        layout.Pictures.push_back({{rect.Min + pen, rect.Max + pen}, item.Picture});
        return;
    }
    const Glyph& glyph = font.GlyphOf(item.Source.Code);
    // The pen is at mid-capital height and glyphs are measured from the base line, so it drops by
    // half a capital.
    const Vec2 base = pen - Vec2{0, font.CapHeight * size / 2};
    if (glyph.Plane.IsEmpty()) return;
    layout.Marks.push_back(
        {{base + glyph.Plane.Min * size, base + glyph.Plane.Max * size}, glyph.Uv, size, item.Source.Tint});
}

/// The line is the middle column of the dash, drawn out.
void Strike(const Item& item, Vec2 pen, float scale, const Font& font, TextLayout& layout) {
    const Glyph& dash = font.GlyphOf(U'–');
    const float size = item.Size * scale;
    const float half = dash.Plane.Size().Y * size / 2;
    const float column = dash.Uv.Center().X;
    layout.Marks.push_back({{pen - Vec2{0, half}, pen + Vec2{item.Advance * scale, half}},
                            {{column, dash.Uv.Min.Y}, {column, dash.Uv.Max.Y}},
                            size,
                            item.Source.StrikeTint ? item.Source.StrikeTint : item.Source.Tint});
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box, const Font& font) {
    const std::vector<Item> items = Measure(text, style, font);
    const Vec2 room{box.Size().X > 0 ? box.Size().X : Unlimited, box.Size().Y > 0 ? box.Size().Y : Unlimited};

    float scale = 1;
    std::vector<Line> lines;
    Vec2 extent;
    // If nothing fits, the loop ends after 57 steps, at a scale just under 0.1, and the text may
    // then overhang its box.
    for (;; scale *= ShrinkStep) {
        // Items keep their full size, so the room grows instead: 300 at scale 0.96 counts as
        // 312.5. The breaks are found anew each time, since more may then fit on a line.
        lines = BreakLines(items, style.Wraps ? room.X / scale - 2 * style.Outline * style.Size : Unlimited);
        extent = Extent(lines, style) * scale;
        if ((extent.X <= room.X && extent.Y <= room.Y) || scale < SmallestScale) break;
    }

    TextLayout layout{.FittedSize = style.Size * scale};
    // Shares out the spare room: a block 200 wide in a box of 300 starts 50 in when centered. In a
    // box of zero width it starts 100 to the left of the box's edge.
    const Vec2 corner = box.Min + (box.Size() - extent) * style.Align;
    layout.Bounds = {corner, corner + extent};
    const float margin = style.Outline * layout.FittedSize;
    float y = layout.Bounds.Max.Y - layout.FittedSize / 2;
    for (const Line& line : lines) {
        // The extent without its margins is the width of the widest line, and shorter lines are
        // aligned within that.
        Vec2 pen{corner.X + margin + (extent.X - 2 * margin - line.Width * scale) * style.Align.X, y};
        for (const Item& item : line.Items) {
            Place(item, pen, scale, font, layout);
            if (item.Source.Struck) Strike(item, pen, scale, font, layout);
            pen.X += item.Advance * scale;
        }
        y -= layout.FittedSize * LinePitch;
    }
    return layout;
}

}  // namespace vellmora
