/*
 * Holds the pixel work of the bake: cairo draws straight into the bitmap's memory, the results are
 * measured, cropped and pasted, and a page leaves as a PNG after its colours are divided by their
 * alpha again.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>

namespace vellmora {

std::shared_ptr<cairo_t> Bitmap::Canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(_pixels.data()), CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    std::shared_ptr<cairo_t> canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so ours can go; the surface lives until
    // the last copy of the canvas is gone.
    cairo_surface_destroy(surface);
    return canvas;
}

PixelRect Bitmap::InkedRect() const {
    // Starts inside out, so the first inked pixel sets all four sides; a right of -1 means none
    // was found.
    int left = _width, top = _height, right = -1, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cropped(PixelRect rect) const {
    Bitmap part(rect.Width, rect.Height);
    for (int y = 0; y < rect.Height; ++y) {
        for (int x = 0; x < rect.Width; ++x) part.At(x, y) = At(rect.X + x, rect.Y + y);
    }
    return part;
}

// Clamping makes row -2 read row 0. The target needs `extrusion` pixels of room on every side.
void Bitmap::Paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source._height + extrusion; ++row) {
        for (int column = -extrusion; column < source._width + extrusion; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source._width - 1), std::clamp(row, 0, source._height - 1));
        }
    }
}

void Bitmap::SavePng(const Path& file) const {
    std::vector<uint8_t> rgba(_pixels.size() * 4);
    uint8_t* out = rgba.data();
    for (const uint32_t pixel : _pixels) {
        const uint32_t alpha = pixel >> 24;
        // Half of alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0
        // is set apart, as it cannot divide.
        for (const int shift : {16, 8, 0}) {
            *out++ = alpha == 0 ? 255 : (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha;
        }
        *out++ = alpha;
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (file.has_parent_path()) create_directories(file.parent_path());
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace vellmora
