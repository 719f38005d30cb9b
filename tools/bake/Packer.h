#pragma once

#include "Bitmap.h"

namespace vellmora {

constexpr int MaxPageSide = 2048;
constexpr int PagePadding = 4;
constexpr int MaxPictureSide = MaxPageSide - 2 * PagePadding;

struct Packing {
    struct Place {
        int Page = 0;
        PixelRect Rect;
    };
    std::vector<Bitmap> Pages;
    /// One for each picture, in their order.
    std::vector<Place> Places;
};

/// Lays the pictures on pages cropped to what is used, each surrounded by copies of its edge pixels.
Packing Pack(const std::vector<const Bitmap*>& pictures);

}  // namespace vellmora
