#include "platform/engine/draw/Occlusion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/engine/draw/Polygon.h"

namespace vellmora {
namespace {

/// In pixels. An occluder is taken as a little smaller than it is, so that rounding never uncovers a pixel.
constexpr float Guard = 0.01f;
/// Two occluders this near are taken to touch, since layout's rounding may part them by as much.
constexpr float Touch = 0.001f;
/// Below this share of the viewport, an occluder is not worth testing every shape against.
constexpr float LeastShare = 0.01f;
constexpr int MostPasses = 4;

Rect BoundsOf(std::span<const Vertex> polygon) {
    Rect bounds{polygon.front().Position, polygon.front().Position};
    for (const Vertex& vertex : polygon) bounds = bounds.Union({vertex.Position, vertex.Position});
    return bounds;
}

/// A straight cut across a polygon, which keeps the side where the depth of a vertex is not negative.
struct Cut {
    bool AlongX = false;
    float Edge = 0;
    /// 1 keeps what lies above the edge, -1 what lies below.
    float Keeps = 1;
    /// The side of the polygon's bounds that the cut makes, as an index of `Open`'s sides.
    int Side = 0;

    float operator()(const Vertex& v) const {
        return Keeps * ((AlongX ? v.Position.X : v.Position.Y) - Edge);
    }
};

/// Sides: left, bottom, right, top.
float& SideOf(Rect& rect, int side) {
    switch (side) {
        case 0: return rect.Min.X;
        case 1: return rect.Min.Y;
        case 2: return rect.Max.X;
        default: return rect.Max.Y;
    }
}

/// The cut that takes away what `area` hides of a polygon whose part not yet known hidden is `open`; none
/// unless `area` spans that part one way and covers one end of it the other way, so that what is left is
/// convex.
std::optional<Cut> Uncovered(const Rect& area, const Rect& open) {
    const bool spansX = area.Min.X <= open.Min.X && area.Max.X >= open.Max.X;
    const bool spansY = area.Min.Y <= open.Min.Y && area.Max.Y >= open.Max.Y;
    if (spansX && area.Min.Y <= open.Min.Y) return Cut{false, area.Max.Y, 1, 1};
    if (spansX && area.Max.Y >= open.Max.Y) return Cut{false, area.Min.Y, -1, 3};
    if (spansY && area.Min.X <= open.Min.X) return Cut{true, area.Max.X, 1, 0};
    if (spansY && area.Max.X >= open.Max.X) return Cut{true, area.Min.X, -1, 2};
    return std::nullopt;
}

/// Two areas whose union is a rectangle, such as the halves of a picture drawn side by side.
std::optional<Rect> Joined(const Rect& a, const Rect& b) {
    const auto same = [](float x, float y) { return std::abs(x - y) <= Touch; };
    const auto join = [](float aMin, float aMax, float bMin, float bMax) {
        return aMin <= bMax + Touch && bMin <= aMax + Touch;
    };
    if (same(a.Min.Y, b.Min.Y) && same(a.Max.Y, b.Max.Y) && join(a.Min.X, a.Max.X, b.Min.X, b.Max.X)) {
        return Rect{{std::min(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)},
                    {std::max(a.Max.X, b.Max.X), std::min(a.Max.Y, b.Max.Y)}};
    }
    if (same(a.Min.X, b.Min.X) && same(a.Max.X, b.Max.X) && join(a.Min.Y, a.Max.Y, b.Min.Y, b.Max.Y)) {
        return Rect{{std::max(a.Min.X, b.Min.X), std::min(a.Min.Y, b.Min.Y)},
                    {std::min(a.Max.X, b.Max.X), std::max(a.Max.Y, b.Max.Y)}};
    }
    return std::nullopt;
}

}  // namespace

void Occlusion::Clear(const Rect& screen) {
    _occluders.clear();
    _screen = screen;
    _leastArea = LeastShare * screen.Size().X * screen.Size().Y;
}

bool Occlusion::IsWorthTesting(const Rect& area) const {
    return area.Size().X * area.Size().Y >= _leastArea;
}

void Occlusion::Add(const Rect& area, std::size_t shape) {
    if (!_occluders.empty()) {
        Occluder& last = _occluders.back();
        // One that hides all the one before it did hides that one too.
        if (area.Contains(last.Area)) {
            last = {area, shape};
            return;
        }
        // Joined with the one before, it hides what lies behind both, and that is painted before the first.
        if (const auto joined = Joined(last.Area, area); joined && !last.Area.Contains(area)) {
            last.Area = *joined;
            return;
        }
        if (!IsWorthTesting(last.Area)) _occluders.pop_back();
    }
    _occluders.push_back({area, shape});
}

/// What of the polygon within `bounds` may yet show. No pixel's centre lies within the guard of the screen's
/// edge. A cut is made the guard inside its occluder, so up to twice the guard beyond a cut side is the part
/// that lies within the guard of the occluder's real edge: an occluder whose guarded edge lies there touches
/// the one that cut.
Rect Occlusion::Open(const Rect& bounds, const std::array<bool, 4>& cutSides) const {
    Rect open = bounds;
    Rect screen = _screen;
    for (int side = 0; side < 4; ++side) {
        const float inward = side < 2 ? Guard : -Guard;
        float& edge = SideOf(open, side);
        if (cutSides.at(side)) {
            edge += 2 * inward + (side < 2 ? Touch : -Touch);
        } else if (std::abs(edge - SideOf(screen, side)) <= Guard) {
            edge += inward;
        }
    }
    return open;
}

Occlusion::Left Occlusion::Uncover(std::size_t shape, std::span<const Vertex> polygon,
                                   std::vector<Vertex>& cut) {
    if (polygon.size() < 3) return Left::Whole;
    const auto later = std::ranges::upper_bound(_occluders, shape, {}, &Occluder::Shape);
    Left left = Left::Whole;
    std::array<bool, 4> cutSides{};
    Rect open = Open(BoundsOf(polygon), cutSides);
    // A cut may let an occluder that was passed over span what is left, so the occluders are gone through
    // again while they cut, a few times at most.
    bool cutting = true;
    for (int pass = 0; cutting && pass < MostPasses; ++pass) {
        cutting = false;
        for (auto occluder = later; occluder != _occluders.end(); ++occluder) {
            const Rect area = occluder->Area.Grown(-Guard);
            if (!IsWorthTesting(area) || !area.Overlaps(open)) continue;
            if (area.Contains(open)) return Left::Nothing;
            const auto across = Uncovered(area, open);
            if (!across) continue;
            if (left == Left::Whole) cut.assign(polygon.begin(), polygon.end());
            CutPolygon(cut, _scratch, *across);
            cut.swap(_scratch);
            if (cut.size() < 3) return Left::Nothing;
            left = Left::Part;
            cutSides.at(across->Side) = true;
            open = Open(BoundsOf(cut), cutSides);
            cutting = true;
        }
    }
    return left;
}

}  // namespace vellmora
