#pragma once

#include "desktop/video/GlWindow.h"
#include "platform/device/Display.h"

namespace vellmora {

class Renderer;

/// The real renderer without a window, for screenshots and tests. It needs no X server where Mesa's EGL is
/// installed. One at a time.
class OffscreenDisplay final : public Display {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// Throws std::runtime_error when OpenGL is not to be had.
    OffscreenDisplay(int width, int height, const std::string& resourceFolder);
    ~OffscreenDisplay() override;

    Vec2 SizeInPixels() const override;
    void Present(const DrawList& frame) override;
    void ReleaseUnusedPages() override;

    /// The last frame as RGBA, row by row from the top.
    std::vector<Pixel> ReadPixels() const;
    /// Makes the file's folder if need be. Throws std::runtime_error when it cannot write.
    void SavePng(const std::string& path) const;
    static void SavePng(const std::string& path, std::vector<Pixel> pixels, int width);

private:
    int _width;
    int _height;
    GlWindow _window{GlWindow::Use::Offscreen};
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace vellmora
