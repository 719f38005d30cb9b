/*
 * Converts a large drawn shape into a small distance field. RowsToEdge finds each pixel's distance
 * to the edge within its column, and DistanceField then scans along a row and combines those
 * distances with the column offsets, which avoids searching a whole square around each sample.
 * Both count in large pixels and stop at the same `reach`.
 */
#include "DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vellmora {
namespace {

bool Inside(const Bitmap& shape, int x, int y) {
    return shape.At(x, y) >> 24 >= 128;
}

/// For every pixel, how many rows away the nearest one of the other kind in its column is, up to `reach`.
std::vector<int> RowsToEdge(const Bitmap& shape, int reach) {
    const int width = shape.Width(), height = shape.Height();
    std::vector<int> rows(static_cast<size_t>(width) * height, reach);
    // One step along a column. For out, out, in the downward pass gives reach, reach, 1 and the
    // upward pass turns that into 2, 1, 1.
    const auto carry = [&](int y, int from) {
        for (int x = 0; x < width; ++x) {
            const int beyond = Inside(shape, x, y) == Inside(shape, x, from) ? rows[from * width + x] : 0;
            rows[y * width + x] = std::min(rows[y * width + x], beyond + 1);
        }
    };
    for (int y = 1; y < height; ++y) carry(y, y - 1);
    for (int y = height - 2; y >= 0; --y) carry(y, y + 1);
    return rows;
}

}  // namespace

Bitmap DistanceField(const Bitmap& shape, int oversampling, double spread) {
    // The cap costs no precision: a spread of 11.2 at 8 times gives 91, and 91 - 0.5 is already
    // past 89.6, where alpha has reached 0 or 1.
    const int reach = static_cast<int>(spread * oversampling) + 2;
    const std::vector<int> rowsToEdge = RowsToEdge(shape, reach);
    const auto signedDistance = [&](int x, int y) {
        const bool inside = Inside(shape, x, y);
        int nearest = reach * reach;
        for (int column = std::max(0, x - reach); column < std::min(shape.Width(), x + reach); ++column) {
            const int rows = Inside(shape, column, y) == inside ? rowsToEdge[y * shape.Width() + column] : 0;
            nearest = std::min(nearest, rows * rows + (column - x) * (column - x));
        }
        // The edge runs midway between two pixel centres, so a pixel next to it is 0.5 away, and
        // samples on either side average to 0.
        return (std::sqrt(nearest) - 0.5) * (inside ? 1 : -1);
    };

    Bitmap field(shape.Width() / oversampling, shape.Height() / oversampling);
    for (int row = 0; row < field.Height(); ++row) {
        for (int column = 0; column < field.Width(); ++column) {
            // A small pixel's centre lies between four large ones.
            const int x = column * oversampling + oversampling / 2, y = row * oversampling + oversampling / 2;
            const double distance = (signedDistance(x, y) + signedDistance(x - 1, y) +
                                     signedDistance(x, y - 1) + signedDistance(x - 1, y - 1)) /
                                    4;
            const double alpha = std::clamp(0.5 + 0.5 * distance / (spread * oversampling), 0.0, 1.0);
            // Repeating the byte gives white with premultiplied alpha: 128 becomes 0x80808080.
            field.At(column, row) = static_cast<uint32_t>(std::lround(alpha * 255)) * 0x01010101u;
        }
    }
    return field;
}

}  // namespace vellmora
