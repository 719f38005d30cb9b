#pragma once

#include "core/data/MenuItemLevel.h"

namespace vellmora {

class Data;

/// Buildings are raised in order: only the one being upgraded is open, and the next once that is finished.
bool IsBuildingOpen(Data& data, int index);

/// What the player can do with an upgrade now. A business or safe upgrade is locked while not even the
/// largest cash pack would pay for it.
MenuItemState RowStateOf(Data& data, ItemInfoTypes type, int index);

}  // namespace vellmora
