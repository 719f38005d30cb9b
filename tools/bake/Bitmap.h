#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "Files.h"

namespace vellmora {

struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

/// Premultiplied ARGB pixels, as cairo draws them; transparent at first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint32_t& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    uint32_t At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// A context that draws into these pixels; it must not outlive them.
    std::shared_ptr<cairo_t> Canvas();
    /// The smallest rectangle around all that is not transparent; empty when nothing is drawn.
    PixelRect InkedRect() const;
    Bitmap Cropped(PixelRect rect) const;
    /// Copies `source` to (x, y) and repeats its edge pixels `extrusion` times outward.
    void Paste(const Bitmap& source, int x, int y, int extrusion);
    /// Saves with straight alpha; fully transparent pixels are white.
    void SavePng(const Path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace vellmora
