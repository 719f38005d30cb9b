#pragma once

#include <string>

#include "core/data/OfferwallType.h"
#include "core/store/DbValue.h"

namespace vellmora {

// What the two offerwalls share.

struct OfferwallTypeUtilities {
    /// The placement as analytics knows it.
    static std::string ToLocoString(OfferwallType type);
};

/// With internet, saves the placement that the player is opening. Without, tells the player and gives false.
bool BeginOfferwallVisit(DbValue<OfferwallType>& lastPlacement, OfferwallType type);

/// Saves the crystals as pending, and asks for the window that hands them out.
void CreditOfferwallEarnings(const std::string& network, OfferwallType placement, int crystals);

}  // namespace vellmora
