#pragma once

#include "Bitmap.h"

namespace vellmora {

/// A rectangle in units, y down as in SVG.
struct Box {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

/// Renders the part `box` of some SVG content so that it fills the bitmap exactly.
Bitmap Rasterize(const std::string& content, Box box, int width, int height);

/// The bounds of the content's strokes and fills. Clips and filters are not accounted for.
Box Outline(const std::string& content);

}  // namespace vellmora
