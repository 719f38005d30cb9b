#pragma once

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Brings a saved double-profit boost in line with the time that passed while the game was closed, and leaves
/// the seconds of it that ran meanwhile to the safe, in `Data.DoubleProfitSafeTime`.
void RestoreDoubleProfit();

/// Counts the boost down for the whole run, and switches its ratio on and off.
Routine CountDownDoubleProfit();

}  // namespace vellmora
