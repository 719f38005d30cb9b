#pragma once

#include "Figures.h"

namespace vellmora {

/// The game on the harness: the frames of the main screen and of the choice events, and how fast it plays.
void MeasureFrames(Figures& figures);

}  // namespace vellmora
