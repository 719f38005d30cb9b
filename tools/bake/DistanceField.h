#pragma once

#include "Bitmap.h"

namespace vellmora {

/// Turns a shape drawn `oversampling` times too large into white pixels whose alpha is 0.5 on its edge and
/// 0 at `spread` (of the small pixels) outside it. `oversampling` is even and divides both sides.
Bitmap DistanceField(const Bitmap& shape, int oversampling, double spread);

}  // namespace vellmora
