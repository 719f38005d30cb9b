#pragma once

#include <vector>

#include "platform/device/DrawList.h"

namespace vellmora {

/// Keeps the part of a convex polygon where `depth` of a vertex is not negative; `depth` is linear, and
/// colours and page coordinates are interpolated along with the position.
void CutPolygon(const std::vector<Vertex>& polygon, std::vector<Vertex>& kept, const auto& depth) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        Vertex& crossing = kept.emplace_back(from);
        crossing.Position = Lerp(from.Position, to.Position, t);
        crossing.Uv = Lerp(from.Uv, to.Uv, t);
    }
}

/// Keeps the part of a convex polygon inside `bounds`, a rectangle of what `coordinate` reads off a vertex,
/// which may run either way along each axis. `polygon` is used as scratch space too.
void CutToRect(std::vector<Vertex>& polygon, std::vector<Vertex>& kept, const Rect& bounds,
               const auto& coordinate) {
    const Vec2 low{std::min(bounds.Min.X, bounds.Max.X), std::min(bounds.Min.Y, bounds.Max.Y)};
    const Vec2 high{std::max(bounds.Min.X, bounds.Max.X), std::max(bounds.Min.Y, bounds.Max.Y)};
    CutPolygon(polygon, kept, [&](const Vertex& v) { return coordinate(v).X - low.X; });
    CutPolygon(kept, polygon, [&](const Vertex& v) { return high.X - coordinate(v).X; });
    CutPolygon(polygon, kept, [&](const Vertex& v) { return coordinate(v).Y - low.Y; });
    CutPolygon(kept, polygon, [&](const Vertex& v) { return high.Y - coordinate(v).Y; });
}

}  // namespace vellmora
