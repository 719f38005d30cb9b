/*
 * Bakes one typeface into a page of distance fields, font.png, and a font.json that says where
 * each glyph lies on the page and around the pen. Typeface draws each glyph large and has
 * DistanceField shrink it; BakeFont then packs the fields and writes both files. Glyphs without
 * ink skip the packing but still get an entry for their advance. Places come back in the order of
 * the packed pictures, which ties them to their glyphs again.
 */
#include <cairo-ft.h>
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "DistanceField.h"
#include "Packer.h"

namespace vellmora {
namespace {

// Glyphs are drawn at 56 * 8 = 448 pixels an em, and the field spreads 0.2 * 56 = 11.2 small
// pixels from the edge.
constexpr int PixelsPerEm = 56;
constexpr int Oversampling = 8;
constexpr double SpreadEms = 0.2;

// Both ends of each range are included. One character that the font lacks fails the whole bake,
// since Index throws.
std::u32string Characters() {
    std::u32string characters = U"–—‘’“”„…•€№−™";
    for (const auto& [first, last] : {std::pair{0x20, 0x7E}, {0xA0, 0xFF}, {0x400, 0x45F}}) {
        for (int code = first; code <= last; ++code) characters += static_cast<char32_t>(code);
    }
    return characters;
}

struct Glyph {
    char32_t Code;
    double Advance;
    /// Where `Field` lies from the pen, in pixels, y down.
    PixelRect Rect;
    Bitmap Field;
};

/// Open Sans ExtraBold, unhinted, at the size that glyphs are drawn at before they become a field.
class Typeface {
public:
    Typeface() {
        using Pattern = std::shared_ptr<FcPattern>;
        const Pattern wanted(
            FcNameParse(reinterpret_cast<const FcChar8*>("Open Sans:extrabold:roman:width=100")),
            FcPatternDestroy);
        // FcFontList returns fonts that really match, where FcFontMatch would quietly offer a
        // substitute.
        const std::shared_ptr<FcFontSet> found(FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
        if (!found || found->nfont == 0) {
            throw std::runtime_error("the font Open Sans ExtraBold is missing: install fonts-open-sans");
        }
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found->fonts[0]);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would bend outlines and advances to the large pixel grid, although they are
        // scaled down afterwards.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_matrix_t size, identity;
        cairo_matrix_init_scale(&size, PixelsPerEm * Oversampling, PixelsPerEm * Oversampling);
        cairo_matrix_init_identity(&identity);
        _font.reset(cairo_scaled_font_create(face, &size, &identity, options), cairo_scaled_font_destroy);
        cairo_font_options_destroy(options);
        cairo_font_face_destroy(face);
    }

    // With y down, the top of the H has a negative bearing, hence the sign.
    double CapHeight() const { return -Extents(U'H').y_bearing / (PixelsPerEm * Oversampling); }

    Glyph Draw(char32_t code) const {
        const cairo_text_extents_t ink = Extents(code);
        Glyph glyph{code, ink.x_advance / (PixelsPerEm * Oversampling)};
        // A space has an advance but no ink; its Rect stays empty, which BakeFont tests for.
        if (ink.width == 0) return glyph;

        constexpr double Spread = SpreadEms * PixelsPerEm;
        const auto before = [](double edge) {
            return static_cast<int>(std::floor(edge / Oversampling - Spread));
        };
        const auto after = [](double edge) {
            return static_cast<int>(std::ceil(edge / Oversampling + Spread));
        };
        // The spread is added on each side and rounded outwards to small pixels. Ink from 40 to
        // 280 gives floor(5 - 11.2) = -7 and ceil(35 + 11.2) = 47, a width of 54.
        const int left = before(ink.x_bearing), top = before(ink.y_bearing);
        glyph.Rect = {left, top, after(ink.x_bearing + ink.width) - left,
                      after(ink.y_bearing + ink.height) - top};

        Bitmap shape(glyph.Rect.Width * Oversampling, glyph.Rect.Height * Oversampling);
        const auto canvas = shape.Canvas();
        // The pen is placed so that the rectangle's corner falls on the bitmap's: a left of -7
        // puts it at x = 56.
        const cairo_glyph_t shown{Index(code), -1.0 * left * Oversampling, -1.0 * top * Oversampling};
        cairo_set_scaled_font(canvas.get(), _font.get());
        cairo_glyph_path(canvas.get(), &shown, 1);
        cairo_fill(canvas.get());
        glyph.Field = DistanceField(shape, Oversampling, Spread);
        return glyph;
    }

private:
    unsigned long Index(char32_t code) const {
        const unsigned long index = FT_Get_Char_Index(cairo_ft_scaled_font_lock_face(_font.get()), code);
        // Each lock needs its unlock, so this comes before the throw.
        cairo_ft_scaled_font_unlock_face(_font.get());
        if (index == 0)
            throw std::runtime_error(fmt::format("the font lacks U+{:04X}", static_cast<int>(code)));
        return index;
    }

    cairo_text_extents_t Extents(char32_t code) const {
        const cairo_glyph_t glyph{Index(code), 0, 0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(_font.get(), &glyph, 1, &extents);
        return extents;
    }

    std::shared_ptr<cairo_scaled_font_t> _font;
};

double Ems(int pixels) {
    return Rounded(static_cast<double>(pixels) / PixelsPerEm);
}

}  // namespace

void BakeFont(const Path& outFolder) {
    const Typeface typeface;
    std::vector<Glyph> glyphs;
    for (const char32_t code : Characters()) glyphs.push_back(typeface.Draw(code));
    std::vector<const Bitmap*> fields;
    // Pointers are taken once `glyphs` is complete, since growing it could move its elements.
    for (const Glyph& glyph : glyphs) {
        if (glyph.Rect.Width > 0) fields.push_back(&glyph.Field);
    }
    const Packing packing = Pack(fields);
    if (packing.Pages.size() != 1) throw std::runtime_error("the glyphs do not fit on one page");
    const Bitmap& page = packing.Pages.front();
    page.SavePng(outFolder / "font.png");

    nlohmann::ordered_json font{{"file", "font.png"},
                                {"width", page.Width()},
                                {"height", page.Height()},
                                {"spread", SpreadEms},
                                {"capHeight", Rounded(typeface.CapHeight())}};
    auto place = packing.Places.begin();
    for (const Glyph& glyph : glyphs) {
        // Steps forward under the same test that filled `fields`; a different test would give
        // glyphs their neighbours' places.
        const PixelRect rect = glyph.Rect.Width > 0 ? (place++)->Rect : PixelRect{};
        const auto [x, y, width, height] = glyph.Rect;
        // The plane is left, bottom, right, top in ems with y up: y = -42 and height 56 give a
        // bottom of -14 / 56 = -0.25 and a top of 42 / 56 = 0.75.
        font["glyphs"][std::to_string(glyph.Code)] = {
            {"advance", Rounded(glyph.Advance)},
            {"rect", {rect.X, rect.Y, rect.Width, rect.Height}},
            {"plane", {Ems(x), Ems(-y - height), Ems(x + width), Ems(-y)}}};
    }
    WriteFile(outFolder / "font.json", font.dump());
}

}  // namespace vellmora
