#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vellmora {

/// A baked PNG page. Its address identifies it, and stays valid for the life of the engine.
struct TexturePage {
    /// Relative to the resource folder.
    std::string File;
    int Width = 0;
    int Height = 0;
};

enum class Material : std::uint8_t {
    /// The page's colour times the vertex colour.
    Plain,
    /// The same with the colour drained and a little paler, for what is locked.
    Grey,
    /// The page's alpha is a distance: the vertex colour covers clamp((alpha - Edge) * Sharpness + 0.5, 0,
    /// 1).
    Glyph,
};

struct Vertex {
    /// Pixels from the viewport's bottom left.
    Vec2 Position;
    /// A fraction of the page from its top left.
    Vec2 Uv;
    /// Straight alpha.
    std::array<std::uint8_t, 4> Rgba{};
    float Edge = 0;
    float Sharpness = 0;
};

/// One draw call: triangles of either winding, as indices into the list's vertices.
struct DrawBatch {
    const TexturePage* Page = nullptr;
    Material Look = Material::Plain;
    std::vector<std::uint32_t> Indices;
};

/// A frame, back to front, over black.
struct DrawList {
    /// The part of the display that shows the game, in pixels from its bottom left. The rest is bars.
    Rect Viewport;
    std::vector<Vertex> Vertices;
    std::vector<DrawBatch> Batches;
};

}  // namespace vellmora
