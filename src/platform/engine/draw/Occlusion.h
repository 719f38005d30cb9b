#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/device/DrawList.h"

namespace vellmora {

/// What opaque pictures hide of the shapes painted before them. Whatever is drawn in between, such a picture
/// covers it all, so a shape wholly behind one need not be drawn, nor a strip of it that one spans.
class Occlusion {
public:
    /// Begins a frame that shows `screen`.
    void Clear(const Rect& screen);
    /// Hides, within `area` of the screen, the shapes painted before shape number `shape`. Occluders come in
    /// the order of their shapes.
    void Add(const Rect& area, std::size_t shape);

    /// What remains to draw of shape number `shape`, a convex polygon: none of it, all of it, or a cut part
    /// left in `cut`.
    enum class Left { Nothing, Whole, Part };
    Left Uncover(std::size_t shape, std::span<const Vertex> polygon, std::vector<Vertex>& cut);

private:
    struct Occluder {
        Rect Area;
        std::size_t Shape = 0;
    };

    bool IsWorthTesting(const Rect& area) const;
    Rect Open(const Rect& bounds, const std::array<bool, 4>& cutSides) const;

    std::vector<Occluder> _occluders;
    Rect _screen;
    float _leastArea = 0;
    std::vector<Vertex> _scratch;
};

}  // namespace vellmora
