/*
 * Draws a sprite by placing its rectangle, opening the painter on the sprite's page, then sending
 * quads or triangles. `Draw` picks between a plain quad, a nine-slice and a sector. The two
 * helpers rely on the page and ink it has set, so they must run after `Begin` and `SetInk`.
 */
#include "platform/engine/widgets/Image.h"

#include "platform/engine/draw/Painter.h"

namespace vellmora {

Rect Image::Placed(const Rect& area) const {
    if (area.Size() == Vec2{}) return Picture->NaturalRect();
    if (Stretches || Picture->IsSliced()) return area;
    // The tighter axis decides: a 100 by 50 sprite in a 200 by 200 area gets min(2, 4) = 2 and is
    // drawn 200 by 100, centred.
    const float scale = std::min(area.Size().X / Picture->Size.X, area.Size().Y / Picture->Size.Y);
    const Vec2 half = Picture->Size * (scale / 2);
    return {area.Center() - half, area.Center() + half};
}

void Image::Draw(Painter& painter, const Rect& area) {
    // Written as a negation so that a NaN amount draws nothing either.
    if (Picture == nullptr || !(FillAmount > 0)) return;
    Rect rect = Placed(area);
    if (!painter.Begin(*Picture->Page, Grey ? Material::Grey : Material::Plain, rect)) return;
    painter.SetInk({Tint});

    Rect uv = Picture->Uv;
    if (FillAmount < 1) {
        // Comes before the nine-slice case, so a radial fill shows a sliced sprite stretched as
        // one piece.
        if (Fill == FillMethod::Radial) return DrawSector(painter, rect);
        // Rectangle and texture are cut by the same share, so a plain sprite is uncovered, not
        // squeezed. A nine-slice takes only the narrowed rectangle and keeps its full texture.
        rect.Max.X = Lerp(rect.Min.X, rect.Max.X, FillAmount);
        uv.Max.X = Lerp(uv.Min.X, uv.Max.X, FillAmount);
    }
    if (Picture->IsSliced()) return DrawSliced(painter, rect);
    painter.Picture(*Picture, rect, uv);
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    const Vec2 low{Picture->Slice.Left, Picture->Slice.Bottom};
    const Vec2 high{Picture->Slice.Right, Picture->Slice.Top};
    // Corners that do not fit shrink evenly, and so stay round.
    float scale = SliceScale;
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 0.75: corners of 15 each,
    // and no width for the middle column.
    if (low.X + high.X > 0) scale = std::min(scale, rect.Size().X / (low.X + high.X));
    if (low.Y + high.Y > 0) scale = std::min(scale, rect.Size().Y / (low.Y + high.Y));

    const Rect& uv = Picture->Uv;
    const Vec2 uvPerUnit{uv.Size().X / Picture->Size.X, uv.Size().Y / Picture->Size.Y};
    const std::array cuts{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    // The texture is cut at the full borders whatever `scale` is; only the drawn corners shrink.
    const std::array uvCuts{uv.Min, uv.Min + low * uvPerUnit, uv.Max - high * uvPerUnit, uv.Max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& grid) {
                return Rect{{grid[column].X, grid[row].Y}, {grid[column + 1].X, grid[row + 1].Y}};
            };
            if (!cell(cuts).IsEmpty()) painter.Picture(*Picture, cell(cuts), cell(uvCuts));
        }
    }
}

// A fan of triangles, an eighth of a turn each, so that none crosses a corner of the rectangle.
void Image::DrawSector(Painter& painter, const Rect& rect) const {
    constexpr float Eighth = 1.0f / 8;
    const auto onEdge = [](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the ray out to the unit square: no turn gives
        // the middle of the top edge, an eighth gives the corner.
        return Anchor::Center + ray / (2 * std::max(std::abs(ray.X), std::abs(ray.Y)));
    };
    // An amount of 0.3 makes three pieces, from 0, 0.125 and 0.25, the last cut short at 0.3.
    for (int piece = 0; static_cast<float>(piece) * Eighth < FillAmount; ++piece) {
        const float from = static_cast<float>(piece) * Eighth;
        painter.Piece(*Picture, rect, Picture->Uv,
                      std::array{Anchor::Center, onEdge(from), onEdge(std::min(from + Eighth, FillAmount))});
    }
}

}  // namespace vellmora
