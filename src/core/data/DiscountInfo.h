#pragma once

#include "core/gamedata/Enums.h"
#include "platform/base/DateTime.h"

namespace vellmora {

/// The state of one discount.
struct DiscountElement {
    /// When the discount ends or, with the type `None`, the pause before the next one.
    DateTime EndDate;
    DiscountType Type = DiscountType::StarterPack;

    bool operator==(const DiscountElement&) const = default;

    static void Members(auto& self, const auto& visit) {
        visit("EndDate", self.EndDate);
        visit("Type", self.Type);
    }
};

/// The two discounts that can run side by side. By default neither does.
struct DiscountInfo {
    DiscountElement StarterX3Element{.Type = DiscountType::None};
    DiscountElement Prestige{.Type = DiscountType::None};

    bool operator==(const DiscountInfo&) const = default;

    static void Members(auto& self, const auto& visit) {
        visit("StarterX3Element", self.StarterX3Element);
        visit("Prestige", self.Prestige);
    }
};

}  // namespace vellmora
