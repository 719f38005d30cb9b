/*
 * Turns a DrawList into OpenGL calls: clears the display, uploads all vertices at once, then draws
 * the batches in their order, each with its page and material. The constructor sets up state that
 * Draw relies on and does not set again, namely the bound vertex buffer and the blending.
 */
#include "desktop/video/Renderer.h"

namespace vellmora {
namespace {

/// A shade darker than the ink of the art's outlines.
constexpr std::array BarColour{0.11f, 0.08f, 0.18f};

}  // namespace

Renderer::Renderer(std::string resourceFolder)
    : _pages(_gl, std::move(resourceFolder)),
      _programs{{{_gl, Material::Plain}, {_gl, Material::Grey}, {_gl, Material::Glyph}}} {
    GLuint vertices = 0;
    _gl.GenBuffers(1, &vertices);
    _gl.BindBuffer(GL_ARRAY_BUFFER, vertices);
    MaterialProgram::DescribeVertices(_gl);
    _gl.Disable(GL_DITHER);
    _gl.Enable(GL_BLEND);
    // Page colours are already multiplied by their alpha, so the source is added in full;
    // GL_SRC_ALPHA here would apply alpha twice.
    _gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const DrawList& frame, Vec2 displaySize) {
    _pages.BeginFrame();
    BeginViewport(frame.Viewport, displaySize);
    if (frame.Viewport.IsEmpty()) return;
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.Vertices.size() * sizeof(Vertex)),
                   frame.Vertices.data(), GL_STREAM_DRAW);
    // Starts as null in each frame, so the first program drawn with always receives the current
    // viewport size.
    const MaterialProgram* inUse = nullptr;
    for (const DrawBatch& batch : frame.Batches) {
        if (!batch.Page || !_pages.Bind(*batch.Page)) continue;
        const MaterialProgram* program = &_programs[static_cast<std::size_t>(batch.Look)];
        if (program != inUse) program->Use(frame.Viewport.Size());
        inUse = program;
        // The indices are read straight from the batch's memory, which works only while no element
        // array buffer is bound.
        _gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices.size()), GL_UNSIGNED_INT,
                         batch.Indices.data());
    }
}

void Renderer::BeginViewport(const Rect& viewport, Vec2 displaySize) const {
    // The edges are rounded, not the size: from 10.4 to 20.6 gives x = 10 and width 21 - 10 = 11,
    // where rounding the size of 10.2 would give 10.
    const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
    const GLint x = whole(viewport.Min.X);
    const GLint y = whole(viewport.Min.Y);
    const GLint width = std::max(0, whole(viewport.Max.X) - x);
    const GLint height = std::max(0, whole(viewport.Max.Y) - y);
    // Clearing ignores the viewport but obeys the scissor. So the whole display takes the bar
    // colour first, and the scissor then limits the black clear to the picture.
    if (viewport != Rect{{}, displaySize}) {
        _gl.ClearColor(BarColour[0], BarColour[1], BarColour[2], 1);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
        _gl.Enable(GL_SCISSOR_TEST);
        _gl.Scissor(x, y, width, height);
    }
    _gl.ClearColor(0, 0, 0, 1);
    _gl.Clear(GL_COLOR_BUFFER_BIT);
    // Left on, the scissor would confine the next frame's clear of the bars to the picture.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Viewport(x, y, width, height);
}

}  // namespace vellmora
