#pragma once

#include <string>

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Takes one product through the store and sets `*bought`, which must outlive the routine. Without a store,
/// without internet or in a run that cannot save the player gets a toast instead.
Routine Checkout(std::string productId, bool* bought);

}  // namespace vellmora
