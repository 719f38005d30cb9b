#pragma once

#include <string>

#include "core/gamedata/Enums.h"

namespace vellmora {

/// A business, safe upgrade, building or shop row. Its index in its list is its key in the save.
struct ItemInfo {
    /// The item's identity and the key of its name.
    std::string Id;
    std::string Name;
    double Price = 0;
    /// Per level: money a second (business), money an hour or capacity (safe), the unit of the bill
    /// (building).
    double Amount = 0;
    /// The name of a NoteType member, in any letter case.
    std::string Note;
};

/// The role that the item's note names; None when it names none.
NoteType NoteOf(const ItemInfo& item);

/// How prices grow from level to level, and what a building's three levels make of its Amount.
struct UpgradeEntityData {
    float BusinessCostMultiplier = 0;
    float ReputationCostMultiplier = 0;
    float ConstructionCostMultiplier = 0;
    float CurrentBillSize_lvl1 = 0;
    float CurrentBillSize_lvl2 = 0;
    float CurrentBillSize_lvl3 = 0;
};

}  // namespace vellmora
