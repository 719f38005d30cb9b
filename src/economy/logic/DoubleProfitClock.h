#pragma once

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Brings a saved double-profit boost in line with the time that passed while the game was closed. Returns
/// the seconds of it that ran meanwhile, which the safe has yet to be paid for.
float RestoreDoubleProfit();

/// Counts the boost down for the whole run, and switches its ratio on and off.
Routine CountDownDoubleProfit();

}  // namespace vellmora
