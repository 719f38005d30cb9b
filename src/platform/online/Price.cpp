#include "platform/online/Price.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace vellmora {

std::optional<Price> Price::Parse(std::string_view text) {
    constexpr std::size_t CodeLength = 3;
    if (text.size() <= CodeLength) return std::nullopt;
    const std::string_view code = text.substr(text.size() - CodeLength);
    const auto amount = ParseDouble(text.substr(0, text.size() - CodeLength));
    const bool isCode = std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!isCode || !amount || !std::isfinite(*amount) || *amount < 0) return std::nullopt;
    return Price{*amount, std::string(code)};
}

std::string Price::Text() const {
    return NumberText(RoundHalfEven(Amount, 2)) + Currency;
}

}  // namespace vellmora
