#pragma once

#include <string>

#include "economy/menu/Element.h"
#include "platform/base/Geometry.h"

namespace vellmora {

inline constexpr float RowWidth = 988;
inline constexpr float UpgradeRowHeight = 196;
inline constexpr float TopRowHeight = 148;

/// A child that hangs from its parent's top by its own, as everything in the list does.
Object& AddBlock(Object& parent, std::string name, Vec2 size);

struct BuyButton {
    Image& Plate;
    Text& Price;
    Image& Spinner;
};

/// The game gives it its colour and chooses between the price and the spinner.
BuyButton AddBuyButton(Object& parent, Vec2 at, Vec2 size);

Element& AddUpgradeRow(Object& parent, int index);
/// The two rows that stay under the header.
Element& AddBoostRow(Object& parent);
Element& AddVideoRow(Object& parent);
/// A row of the shop's offers.
Element& AddOfferRow(Object& parent);

}  // namespace vellmora
