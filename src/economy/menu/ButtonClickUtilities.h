#pragma once

#include <stdexcept>

#include "core/input/UiEvent.h"

namespace vellmora {

/// A tab of the bottom bar and the category that it opens have the same number.
struct ButtonClickUtilities {
    static constexpr ButtonClick ToButtonClick(ItemInfoTypes iit) {
        const bool known = iit >= ItemInfoTypes::Pu && iit <= ItemInfoTypes::Shop;
        return known ? static_cast<ButtonClick>(iit) : ButtonClick::None;
    }

    static constexpr ItemInfoTypes ToItemInfoTypes(ButtonClick bc) {
        if (bc < ButtonClick::Business || bc > ButtonClick::Shop)
            throw std::out_of_range("No specified value 'None' in type 'ItemInfoTypes'");
        return static_cast<ItemInfoTypes>(bc);
    }
};

}  // namespace vellmora
