#pragma once

#include <string>

#include "core/gamedata/Enums.h"

namespace vellmora {

struct PurchaseInfo;

/// One press on the menu list.
struct ItemClick {
    ItemInfoTypes ItemType = ItemInfoTypes::Pu;
    /// Of an upgrade row, in its category.
    int Index = 0;
    /// The product of a shop cell; empty and null for an upgrade row.
    std::string Id;
    const vellmora::PurchaseInfo* PurchaseInfo = nullptr;
    /// Buys the prestige offer at once instead of opening its window.
    bool Purchase = false;
};

}  // namespace vellmora
