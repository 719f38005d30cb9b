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
};

}  // namespace vellmora
