#include "platform/engine/draw/Painter.h"

#include "platform/base/Guarded.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

namespace {

std::uint8_t ToByte(float channel) {
    constexpr float ToNearest = 0.5f;
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + ToNearest);
}

/// Keeps the part of a convex polygon where `depth` is not negative.
void CutPolygon(const std::vector<Vertex>& polygon, std::vector<Vertex>& kept, const auto& depth) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from.Position);
        const float toDepth = depth(to.Position);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        Vertex& crossing = kept.emplace_back(from);
        crossing.Position = Lerp(from.Position, to.Position, t);
        crossing.Uv = Lerp(from.Uv, to.Uv, t);
    }
}

}  // namespace

const DrawList& Painter::Paint(const World& world, const Rect& viewport) {
    _list.Viewport = viewport;
    _list.Vertices.clear();
    _list.Batches.clear();
    for (const auto& canvas : world.Canvases()) PaintTree(*canvas.Root, {.Clip = {{}, viewport.Size()}});
    return _list;
}

void Painter::PaintTree(const Object& object, const Surroundings& parent) {
    if (!object.IsLive() || object.Alpha <= 0 || object.Scale.X == 0 || object.Scale.Y == 0) return;
    Surroundings own{parent.ToScreen * Affine::Of(object.LocalPosition(parent.Area), object.Rotation,
                                                  object.Scale * object.DrawScale),
                     object.LocalRect(parent.Area), parent.Clip, parent.Alpha * object.Alpha};

    if (Graphic* graphic = object.Drawn(); graphic != nullptr && graphic->Enabled && graphic->Tint.A > 0) {
        _toScreen = own.ToScreen;
        _clip = own.Clip;
        _alpha = own.Alpha;
        Guarded([&] { graphic->Draw(*this, own.Area); });
    }
    if (object.ClipsChildren) own.Clip = own.Clip.Intersection(own.ToScreen.Bounds(own.Area));
    for (const auto& child : object.Children()) PaintTree(*child, own);
}

bool Painter::Footprint::Overlaps(const Rect& rect) const {
    return Bounds.Overlaps(rect) &&
           std::ranges::any_of(Shapes, [&rect](const Rect& shape) { return shape.Overlaps(rect); });
}

std::size_t Painter::BatchFor(const TexturePage& page, Material look, const Rect& bounds) {
    const std::size_t count = _list.Batches.size();
    std::size_t chosen = count;
    for (std::size_t i = count; i-- > 0;) {
        if (_list.Batches[i].Page == &page && _list.Batches[i].Look == look) chosen = i;
        if (_footprints[i].Overlaps(bounds)) break;
    }
    if (chosen == count) {
        _list.Batches.push_back({&page, look});
        _footprints.resize(std::max(_footprints.size(), count + 1));
        _footprints[count].Bounds = bounds;
        _footprints[count].Shapes.clear();
    }
    _footprints[chosen].Bounds = _footprints[chosen].Bounds.Union(bounds);
    _footprints[chosen].Shapes.push_back(bounds);
    return chosen;
}

bool Painter::Begin(const TexturePage& page, Material look, const Rect& bounds) {
    const Rect onScreen = _toScreen.Bounds(bounds);
    const Rect visible = onScreen.Intersection(_clip);
    if (visible.IsEmpty()) return false;
    _needsClipping = !_clip.Contains(onScreen);
    _batch = BatchFor(page, look, visible);
    return true;
}

void Painter::SetInk(const Ink& ink) {
    _ink.Rgba = {ToByte(ink.Tint.R), ToByte(ink.Tint.G), ToByte(ink.Tint.B), ToByte(ink.Tint.A * _alpha)};
    _ink.Edge = ink.Edge;
    _ink.Sharpness = ink.Sharpness;
}

Vertex Painter::Corner(Vec2 screen, Vec2 uv) const {
    return {screen, uv, _ink.Rgba, _ink.Edge, _ink.Sharpness};
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Affine* placement) {
    const Affine toScreen = placement != nullptr ? _toScreen * *placement : _toScreen;
    Emit(std::array{Corner(toScreen.Point(rect.Min), uv.Min),
                    Corner(toScreen.Point({rect.Max.X, rect.Min.Y}), {uv.Max.X, uv.Min.Y}),
                    Corner(toScreen.Point(rect.Max), uv.Max),
                    Corner(toScreen.Point({rect.Min.X, rect.Max.Y}), {uv.Min.X, uv.Max.Y})});
}

void Painter::Piece(const Rect& rect, const Rect& uv, std::span<const Vec2> corners) {
    std::vector<Vertex> polygon;
    for (const Vec2 corner : corners) {
        polygon.push_back(
            Corner(_toScreen.Point(rect.Min + rect.Size() * corner), uv.Min + uv.Size() * corner));
    }
    Emit(polygon);
}

void Painter::Emit(std::span<const Vertex> polygon) {
    if (_needsClipping) {
        _polygon.assign(polygon.begin(), polygon.end());
        CutPolygon(_polygon, _clipped, [this](Vec2 p) { return p.X - _clip.Min.X; });
        CutPolygon(_clipped, _polygon, [this](Vec2 p) { return _clip.Max.X - p.X; });
        CutPolygon(_polygon, _clipped, [this](Vec2 p) { return p.Y - _clip.Min.Y; });
        CutPolygon(_clipped, _polygon, [this](Vec2 p) { return _clip.Max.Y - p.Y; });
        polygon = _polygon;
    }
    const auto first = static_cast<std::uint32_t>(_list.Vertices.size());
    _list.Vertices.insert(_list.Vertices.end(), polygon.begin(), polygon.end());
    auto& indices = _list.Batches[_batch].Indices;
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

}  // namespace vellmora
