/*
 * Draws frames into a texture through a framebuffer object and hands the picture back as pixels or
 * as a PNG. The constructor leaves its framebuffer bound; Present draws into the bound one and
 * ReadPixels reads from it, so nothing may bind another in between. ReadPixels turns the rows over
 * and SavePng writes the result.
 */
#include "desktop/video/OffscreenDisplay.h"

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "desktop/video/Renderer.h"
#include "desktop/video/Surface.h"

namespace vellmora {

OffscreenDisplay::OffscreenDisplay(int width, int height, const std::string& resourceFolder)
    : _width(width), _height(height), _renderer(std::make_unique<Renderer>(resourceFolder)) {
    const Gl& gl = _renderer->Functions();
    GLuint picture = 0;
    gl.GenTextures(1, &picture);
    gl.BindTexture(GL_TEXTURE_2D, picture);
    // The null pointer only reserves storage for the picture; its content is undefined until the
    // first frame is drawn.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    gl.GenFramebuffers(1, &framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot draw off screen at this size");
    }
}

// Defined here because the header only declares Renderer, and unique_ptr needs the complete type
// to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Vec2 OffscreenDisplay::SizeInPixels() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void OffscreenDisplay::Present(const DrawList& frame) {
    _renderer->Draw(frame, SizeInPixels());
}

void OffscreenDisplay::ReleaseUnusedPages() {
    _renderer->ReleaseUnusedPages();
}

std::vector<OffscreenDisplay::Pixel> OffscreenDisplay::ReadPixels() const {
    std::vector<Pixel> pixels(static_cast<std::size_t>(_width) * _height);
    _renderer->Functions().ReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first, so the rows are swapped end for end. With 5 rows, 0 and
    // 1 change places with 4 and 3, and row 2 stays.
    const auto row = [&](std::ptrdiff_t index) { return pixels.begin() + index * _width; };
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
    return pixels;
}

void OffscreenDisplay::SavePng(const std::string& path) const {
    SavePng(path, ReadPixels(), _width);
}

void OffscreenDisplay::SavePng(const std::string& path, std::vector<Pixel> pixels, int width) {
    // The width must not be 0. 12 pixels at width 4 make 3 rows.
    const int height = static_cast<int>(pixels.size()) / width;
    // The surface borrows the pixels without copying them, so the vector has to outlive it.
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
    // A bare file name has an empty parent path; making it absolute first gives a real folder to
    // create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace vellmora
