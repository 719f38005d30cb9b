#pragma once

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// For the whole run: tells the games service's leaderboard of the player's total earnings as they grow.
Routine ReportScore();

}  // namespace vellmora
