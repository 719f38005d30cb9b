#pragma once

#include "desktop/video/MaterialProgram.h"
#include "desktop/video/PageTextures.h"

namespace vellmora {

/// Draws frames into the bound framebuffer of the current OpenGL context, whose only user it is.
class Renderer {
public:
    explicit Renderer(std::string resourceFolder);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    const Gl& Functions() const { return _gl; }
    void Draw(const DrawList& frame, Vec2 displaySize);
    void ReleaseUnusedPages() { _pages.ReleaseUnused(); }

private:
    void BeginViewport(const Rect& viewport, Vec2 displaySize) const;

    Gl _gl;
    PageTextures _pages;
    /// In the order of `Material`.
    std::array<MaterialProgram, 3> _programs;
};

}  // namespace vellmora
