#pragma once

#include <span>

#include "platform/base/Color.h"
#include "platform/device/DrawList.h"
#include "platform/engine/draw/Occlusion.h"

namespace vellmora {

class Object;
class World;
struct Sprite;

/// Turns the scene into a draw list. A shape joins the earliest batch of its page that nothing it overlaps is
/// drawn after, so a list of rows costs a few draw calls however its plates, icons and texts alternate. What
/// an opaque picture hides of the shapes before it is left out.
class Painter {
public:
    /// How the vertices of the following shapes are coloured.
    struct Ink {
        Color Tint;
        float Edge = 0;
        float Sharpness = 0;
    };

    /// Without `leaveOutHidden`, what opaque pictures hide is drawn too: a test sees that leaving it out
    /// changes no pixel.
    const DrawList& Paint(const World& world, const Rect& viewport, bool leaveOutHidden = true);

    // For graphics, in the units of the object being drawn.

    /// Begins shapes that lie within `bounds`. False when none of them could be seen.
    bool Begin(const TexturePage& page, Material look, const Rect& bounds);
    void SetInk(const Ink& ink);
    void Quad(const Rect& rect, const Rect& uv, const Affine* placement = nullptr);
    /// A quad that shows `uv` of the sprite's picture, in the coordinates of `Sprite::Uv`. Only what was
    /// baked of it is drawn, and where it is opaque it hides what was painted before.
    void Picture(const Sprite& sprite, Rect rect, Rect uv, const Affine* placement = nullptr);
    /// A convex part of such a quad, with its corners as fractions of the quad.
    void Piece(const Sprite& sprite, const Rect& rect, const Rect& uv, std::span<const Vec2> corners);

    float PixelsPerUnit() const { return std::sqrt(std::abs(_toScreen.Determinant())); }

private:
    struct Surroundings {
        Affine ToScreen;
        Rect Area;
        Rect Clip;
        float Alpha = 1;
    };

    struct Footprint {
        Rect Bounds;
        std::vector<Rect> Shapes;

        bool Overlaps(const Rect& rect) const;
    };

    /// A polygon of the list's vertices.
    struct Shape {
        std::size_t Batch = 0;
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
    };

    void PaintTree(const Object& object, const Surroundings& parent);
    std::size_t BatchFor(const TexturePage& page, Material look, const Rect& bounds);
    Vertex Corner(Vec2 screen, Vec2 uv) const;
    void Emit(std::span<const Vertex> polygon);
    void HideBehind(const Affine& toScreen, const Rect& rect);
    /// Turns the shapes into the batches' triangles, without what is hidden.
    void Triangulate(bool leaveOutHidden);

    DrawList _list;
    std::vector<Footprint> _footprints;
    std::vector<Shape> _shapes;
    Occlusion _occlusion;

    Affine _toScreen;
    Rect _clip;
    float _alpha = 1;
    std::size_t _batch = 0;
    Material _look = Material::Plain;
    bool _needsClipping = false;
    Vertex _ink;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _clipped;
    std::vector<Vertex> _piece;
};

}  // namespace vellmora
