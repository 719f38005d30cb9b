#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// A sum of real money.
struct Price {
    double Amount = 0;
    /// The three-letter ISO code.
    std::string Currency;

    /// Reads what `Text` writes.
    static std::optional<Price> Parse(std::string_view text);
    /// At most two decimals, directly followed by the currency: "1.99EUR", "5USD".
    std::string Text() const;
    /// As a store's own price tag reads: "$1.99", "€5", "1.50 CHF". The game writes prices otherwise
    /// (`Utils::PriceText`), but its older saves kept these tags.
    std::string Shown() const;
    /// Reads what `Shown` writes.
    static std::optional<Price> ParseShown(std::string_view tag);
};

}  // namespace vellmora
