/*
 * Draws the sprites whose ids start with a prefix on one PNG sheet, each above its id.
 * BakeContactSheet lays out a cell for each sprite, which also gives the sheet's height, and then
 * creates the sheet and draws the cells. Cells point into the sprite list, so that list must not
 * change until drawing is over. Measuring and drawing both go through UseLabelFont, which keeps
 * the reserved width true to the text.
 */
#include <algorithm>

#include "Commands.h"
#include "Sprite.h"

namespace vellmora {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 12;
constexpr int LabelHeight = 18;
// Two pictures of this side and three gaps fill a row exactly: 12 + 782 + 12 + 782 + 12 = 1600.
constexpr double MaxShownSide = (SheetWidth - 3 * Gap) / 2.0;

struct Cell {
    Sprite* Shown;
    double Scale;
    /// Holds the picture or its label, whichever is wider.
    PixelRect Rect;
};

void UseLabelFont(cairo_t* canvas) {
    cairo_select_font_face(canvas, "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, 12);
}

int LabelWidth(const std::string& label) {
    // cairo_text_extents needs a canvas, so a 1x1 bitmap supplies one; nothing is drawn on it.
    Bitmap scratch(1, 1);
    const auto canvas = scratch.Canvas();
    UseLabelFont(canvas.get());
    cairo_text_extents_t extents;
    cairo_text_extents(canvas.get(), label.c_str(), &extents);
    return static_cast<int>(extents.x_advance);
}

void DrawCell(cairo_t* canvas, const Cell& cell) {
    Bitmap& picture = cell.Shown->Pixels;
    cairo_save(canvas);
    cairo_translate(canvas, cell.Rect.X, cell.Rect.Y);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, 0, cell.Rect.Height - 4);
    cairo_show_text(canvas, cell.Shown->Id.c_str());

    // Scaling starts after the label, so text keeps its size while the pale backing and the
    // picture shrink together.
    cairo_scale(canvas, cell.Scale, cell.Scale);
    cairo_rectangle(canvas, 0, 0, picture.Width(), picture.Height());
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.12);
    cairo_fill_preserve(canvas);
    cairo_set_source_surface(canvas, cairo_get_target(picture.Canvas().get()), 0, 0);
    cairo_fill(canvas);
    cairo_restore(canvas);
}

}  // namespace

void BakeContactSheet(const Path& atlasFolder, const Path& sharedFolder, const Path& outFile,
                      std::string_view prefix) {
    std::vector<Sprite> sprites = DrawSprites(atlasFolder, sharedFolder, prefix);
    if (sprites.empty()) throw std::runtime_error("no sprite to show in " + atlasFolder.string());

    std::vector<Cell> cells;
    int x = Gap, y = Gap, bottom = 0;
    for (Sprite& sprite : sprites) {
        const Bitmap& picture = sprite.Pixels;
        const double scale = std::min(1.0, MaxShownSide / std::max(picture.Width(), picture.Height()));
        const int width = std::max(static_cast<int>(picture.Width() * scale), LabelWidth(sprite.Id));
        const int height = static_cast<int>(picture.Height() * scale) + LabelHeight;
        // A cell may end exactly one gap before the sheet's edge: at x = 806 a width of 782 gives
        // 1600, which still fits.
        if (x + width + Gap > SheetWidth) {
            x = Gap;
            y = bottom;
        }
        cells.push_back({&sprite, scale, {x, y, width, height}});
        x += width + Gap;
        bottom = std::max(bottom, y + height + Gap);
    }

    Bitmap sheet(SheetWidth, bottom);
    const auto canvas = sheet.Canvas();
    cairo_set_source_rgb(canvas.get(), 0.42, 0.48, 0.56);
    cairo_paint(canvas.get());
    UseLabelFont(canvas.get());
    for (const Cell& cell : cells) DrawCell(canvas.get(), cell);
    sheet.SavePng(outFile);
}

}  // namespace vellmora
