/*
 * Walks the canvases' object trees, parents before children, and collects polygons on the screen,
 * sorted into batches. PaintTree sets the transform, clip and alpha, then lets the graphic call
 * back: Begin first, as it picks the batch and decides on clipping, then SetInk, then Quad,
 * Picture or Piece, which end in Emit. Triangles are made only after the walk, because what hides
 * a shape is painted later than the shape.
 */
#include "platform/engine/draw/Painter.h"

#include "platform/base/Guarded.h"
#include "platform/engine/draw/Polygon.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

namespace {

std::uint8_t ToByte(float channel) {
    constexpr float ToNearest = 0.5f;
    // The cast cuts off the fraction, so adding a half rounds: 0.5 gives 127.5, then 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + ToNearest);
}

/// Narrows a quad along one axis, from `from` to `to`, which shows the page from `uvFrom` to `uvTo`, to where
/// it shows the page between `low` and `high`, in either order. False when nothing of it is left.
bool Narrow(float& from, float& to, float& uvFrom, float& uvTo, float low, float high) {
    // A side from 0 to 100 showing 0.2 to 0.6, narrowed to 0.3 to 0.5, has start 0.25 and end
    // 0.75, so it becomes 25 to 75.
    const float span = uvTo - uvFrom;
    // The whole side shows one page coordinate, so it is kept or dropped whole; dividing by the
    // span is impossible.
    if (span == 0) return uvFrom >= std::min(low, high) && uvFrom <= std::max(low, high);
    float start = (low - uvFrom) / span;
    float end = (high - uvFrom) / span;
    // A mirrored quad, with uvFrom above uvTo, yields the two ends in reverse.
    if (start > end) std::swap(start, end);
    if (start >= 1 || end <= 0 || start >= end) return false;
    // A side that stays keeps its very numbers, so that an untrimmed picture is drawn as it always was.
    const float first = from, last = to, firstUv = uvFrom, lastUv = uvTo;
    if (start > 0) {
        from = Lerp(first, last, start);
        uvFrom = Lerp(firstUv, lastUv, start);
    }
    if (end < 1) {
        to = Lerp(first, last, end);
        uvTo = Lerp(firstUv, lastUv, end);
    }
    return true;
}

/// Narrows a quad to where it shows `part` of the page.
bool Narrow(Rect& rect, Rect& uv, const Rect& part) {
    // When only the second axis fails, the first is already narrowed, so after false the
    // rectangles are of no use.
    return Narrow(rect.Min.X, rect.Max.X, uv.Min.X, uv.Max.X, part.Min.X, part.Max.X) &&
           Narrow(rect.Min.Y, rect.Max.Y, uv.Min.Y, uv.Max.Y, part.Min.Y, part.Max.Y);
}

}  // namespace

const DrawList& Painter::Paint(const World& world, const Rect& viewport, bool leaveOutHidden) {
    _list.Viewport = viewport;
    _list.Vertices.clear();
    _list.Batches.clear();
    _shapes.clear();
    _occlusion.Clear({{}, viewport.Size()});
    for (const auto& canvas : world.Canvases()) PaintTree(*canvas.Root, {.Clip = {{}, viewport.Size()}});
    Triangulate(leaveOutHidden);
    return _list;
}

void Painter::Triangulate(bool leaveOutHidden) {
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        Shape shape = _shapes[i];
        // Points into the list's vertices, so it must not be read after the insert below, which
        // may move them. Uncover leaves its result in _polygon, apart from them.
        const std::span<const Vertex> polygon{_list.Vertices.data() + shape.First, shape.Count};
        const auto left = leaveOutHidden ? _occlusion.Uncover(i, polygon, _polygon) : Occlusion::Left::Whole;
        switch (left) {
            case Occlusion::Left::Nothing: continue;
            case Occlusion::Left::Part:
                shape.First = static_cast<std::uint32_t>(_list.Vertices.size());
                shape.Count = static_cast<std::uint32_t>(_polygon.size());
                _list.Vertices.insert(_list.Vertices.end(), _polygon.begin(), _polygon.end());
                break;
            case Occlusion::Left::Whole: break;
        }
        auto& indices = _list.Batches[shape.Batch].Indices;
        // A fan around the first corner: First 8 and Count 4 give 8, 9, 10 and 8, 10, 11. Fewer
        // than three corners give nothing.
        for (std::uint32_t corner = 2; corner < shape.Count; ++corner)
            indices.insert(indices.end(), {shape.First, shape.First + corner - 1, shape.First + corner});
    }
    // A batch that lost all its shapes is no draw call; the rest keep their order.
    std::erase_if(_list.Batches, [](const DrawBatch& batch) { return batch.Indices.empty(); });
}

void Painter::PaintTree(const Object& object, const Surroundings& parent) {
    // Skips the children too, whereas a graphic that is disabled or has a clear tint leaves them
    // painted.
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
    // Narrowed only after the object's own graphic is drawn, which is thus not cut by it. A
    // rotated object clips to the upright box around it.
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
    // Goes from the newest batch to the oldest and keeps the earliest match, stopping at the first
    // batch the shape overlaps, which may itself be chosen. With plates in batch 0 and texts in
    // batch 1, a second plate clear of both joins 0; its text matches 1, then stops at 0.
    for (std::size_t i = count; i-- > 0;) {
        if (_list.Batches[i].Page == &page && _list.Batches[i].Look == look) chosen = i;
        if (_footprints[i].Overlaps(bounds)) break;
    }
    if (chosen == count) {
        _list.Batches.push_back({&page, look});
        // Footprints outlive the frame and only grow in number, so the entry may hold an earlier
        // frame's shapes and is reset here.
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
    // Leaves before a batch is chosen, so unseen shapes add none.
    if (visible.IsEmpty()) return false;
    // Emit skips clipping when the bounds lie inside the clip, so shapes must not reach beyond the
    // bounds given.
    _needsClipping = !_clip.Contains(onScreen);
    _batch = BatchFor(page, look, visible);
    _look = look;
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

void Painter::Picture(const Sprite& sprite, Rect rect, Rect uv, const Affine* placement) {
    // Copied before the baked part narrows the originals, as the opaque part is measured from the
    // full quad.
    Rect opaque = rect;
    Rect opaqueUv = uv;
    if (!Narrow(rect, uv, sprite.Baked)) return;
    Quad(rect, uv, placement);
    // Anything less than full alpha lets what lies behind show through.
    if (sprite.Opaque == Rect{} || _ink.Rgba[3] != 255 || _look == Material::Glyph) return;
    if (Narrow(opaque, opaqueUv, sprite.Opaque))
        HideBehind(placement != nullptr ? _toScreen * *placement : _toScreen, opaque);
}

void Painter::HideBehind(const Affine& toScreen, const Rect& rect) {
    // Only an upright rectangle stays one on the screen.
    if (toScreen.AxisX.Y != 0 || toScreen.AxisY.X != 0) return;
    // Outside the clip the picture is not drawn, so it hides nothing there.
    const Rect area = toScreen.Bounds(rect).Intersection(_clip);
    if (!area.IsEmpty()) _occlusion.Add(area, _shapes.size() - 1);
}

void Painter::Piece(const Sprite& sprite, const Rect& rect, const Rect& uv, std::span<const Vec2> corners) {
    _polygon.clear();
    for (const Vec2 corner : corners) {
        _polygon.push_back(
            Corner(_toScreen.Point(rect.Min + rect.Size() * corner), uv.Min + uv.Size() * corner));
    }
    CutToRect(_polygon, _clipped, sprite.Baked, [](const Vertex& v) { return v.Uv; });
    // Emit uses _polygon as scratch space, so the piece must be handed over in another vector.
    _piece.swap(_polygon);
    Emit(_piece);
}

void Painter::Emit(std::span<const Vertex> polygon) {
    if (_needsClipping) {
        _polygon.assign(polygon.begin(), polygon.end());
        CutToRect(_polygon, _clipped, _clip, [](const Vertex& v) { return v.Position; });
        polygon = _polygon;
    }
    const auto first = static_cast<std::uint32_t>(_list.Vertices.size());
    _list.Vertices.insert(_list.Vertices.end(), polygon.begin(), polygon.end());
    // Recorded even when clipping left no corners, so that the last shape is still the one
    // HideBehind refers to.
    _shapes.push_back({_batch, first, static_cast<std::uint32_t>(polygon.size())});
}

}  // namespace vellmora
