#pragma once

#include <optional>

#include "core/data/MenuItemLevel.h"
#include "economy/menu/Element.h"

namespace vellmora {

class Data;

/// Buildings are raised in order: only the one being upgraded is open, and the next once that is finished.
bool IsBuildingOpen(Data& data, int index);

/// How an upgrade row shows what the player can do with it.
struct RowLook {
    /// What `IsAvailableNow` becomes; none leaves it as it is.
    std::optional<MenuItemState> State;
    ElementButtonColorType Color = ElementButtonColorType::None;
    bool Gray = false;

    bool operator==(const RowLook&) const = default;
};

/// A business or safe upgrade is locked while not even the largest cash pack would pay for it.
RowLook UpgradeLook(double price, double money, double maxReward);
/// A finished building stays as it is, in green. A closed one is locked and grey, but its button still
/// says whether the money would pay for it.
RowLook BuildingLook(int level, double price, double money, bool open);

RowLook RowLookOf(Data& data, ItemInfoTypes type, int index);

}  // namespace vellmora
