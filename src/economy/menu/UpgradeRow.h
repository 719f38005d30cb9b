#pragma once

#include "core/gamedata/Enums.h"

namespace vellmora {

class ConnectionCollector;
class Element;

/// Makes the row show a business, safe upgrade or building, and follow it until the collector is emptied.
void FillUpgradeRow(Element& row, ItemInfoTypes type, int index, ConnectionCollector& collector);

}  // namespace vellmora
