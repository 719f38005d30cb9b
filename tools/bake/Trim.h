#pragma once

#include "Bitmap.h"

namespace vellmora {

/// What of a sprite's picture goes on a page, and what of that is opaque; both in the picture's pixels.
struct Trim {
    /// The inked part with a transparent pixel around it where there is room, so that a filtered sample at
    /// the edge of the quad finds clear pixels beyond it, as it would in the whole picture.
    PixelRect Kept;
    /// The largest rectangle whose pixels all have full alpha; empty when there is none.
    PixelRect Solid;
};

Trim TrimOf(const Bitmap& picture);

}  // namespace vellmora
