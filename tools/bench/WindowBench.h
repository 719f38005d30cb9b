#pragma once

#include "Figures.h"

namespace vellmora {

/// The real executable in a window, beside a bare window that does the least that such a game must, and
/// minimised.
void MeasureWindow(Figures& figures);

}  // namespace vellmora
