#include "Trim.h"

#include <algorithm>

namespace vellmora {
namespace {

constexpr int SamplingMargin = 1;

bool IsOpaque(uint32_t pixel) {
    return pixel >> 24 == 255;
}

/// Row by row, each column's run of opaque pixels ending in that row is a bar of a histogram, and the
/// largest rectangle under the histogram is found with a stack of rising bars.
PixelRect LargestOpaqueRect(const Bitmap& picture) {
    PixelRect best;
    std::vector<int> heights(static_cast<size_t>(picture.Width()) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const auto column = static_cast<size_t>(x);
            heights[column] = IsOpaque(picture.At(x, y)) ? heights[column] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= picture.Width(); ++x) {
            while (!rising.empty() &&
                   heights[static_cast<size_t>(rising.back())] >= heights[static_cast<size_t>(x)]) {
                const int height = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.Width * best.Height)
                    best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace

Trim TrimOf(const Bitmap& picture) {
    const PixelRect ink = picture.InkedRect();
    const int left = std::max(0, ink.X - SamplingMargin);
    const int top = std::max(0, ink.Y - SamplingMargin);
    const int right = std::min(picture.Width(), ink.X + ink.Width + SamplingMargin);
    const int bottom = std::min(picture.Height(), ink.Y + ink.Height + SamplingMargin);
    return {.Kept = {left, top, right - left, bottom - top}, .Solid = LargestOpaqueRect(picture)};
}

}  // namespace vellmora
