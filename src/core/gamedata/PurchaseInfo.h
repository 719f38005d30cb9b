#pragma once

#include <string>

#include "core/gamedata/Enums.h"

namespace vellmora {

/// A product, paid for in the store or with crystals.
struct PurchaseInfo {
    std::string AppleID;
    std::string Id;
    /// A whole number of crystals when Type is Crystal, otherwise a text to show ("0" is free).
    std::string Price;
    std::string IconId;
    /// The product's tag and the key of its name.
    std::string NoteId;
    /// The key of its description in the shop.
    std::string NoteDescr;
    /// The key of its reward line in the suggestion window.
    std::string SuggestDesc;
    float ParsePrice = 0;
    int Amount = 0;
    int InnerType = 0;
    PurchaseType Type = PurchaseType::Consumable;
    PurchaseCategory Category = PurchaseCategory::None;
    /// The starter pack's boosters of each kind. Read only from a record typed PurchaseInfoWithExtAmounth.
    int Amount2 = 0;

    const std::string& PlatformID() const { return Id; }
    /// The last non-empty part of the dotted Id.
    std::string GetName() const;
    /// Price as a whole number of crystals; 0 when it is not one.
    long long CrystalPrice() const;
};

/// The permanent profit boost of one upgrade category.
struct NonConsumableInfo {
    int Substitution = 0;
    int MaxCount = 0;
    float CostProgression = 0;
    /// What each boost adds to the category's income factor.
    float Ratio = 0;
    std::string ShopID;
};

/// The timing of one discount, in hours.
struct DiscountGDInfo {
    int Duration = 0;
    int Break = 0;
    int RepeatDuration = 0;
};

}  // namespace vellmora
