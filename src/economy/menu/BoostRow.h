#pragma once

#include "core/gamedata/Enums.h"

namespace vellmora {

class ConnectionCollector;
class Element;

/// Makes the row show a category's permanent profit boost, and follow it until the collector is emptied.
void FillBoostRow(Element& row, ItemInfoTypes type, ConnectionCollector& collector);

}  // namespace vellmora
