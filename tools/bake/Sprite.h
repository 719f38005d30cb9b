#pragma once

#include <array>

#include "Drawing.h"

namespace vellmora {

struct Sprite {
    std::string Id;
    Box Bounds;
    std::array<double, 4> Slice{};
    Bitmap Pixels;
};

/// Draws the sprites of an atlas folder whose ids start with `prefix`, in the order of their sheets.
/// The error names every faulty sprite, one a line.
std::vector<Sprite> DrawSprites(const Path& atlasFolder, const Path& sharedFolder,
                                std::string_view prefix = {});

}  // namespace vellmora
