#include "platform/online/Price.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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

std::string Price::Shown() const {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Signs{
        {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}}};
    const double cents = RoundHalfEven(Amount, 2);
    // Cents are written in full or not at all.
    const std::string number = cents == std::floor(cents) ? NumberText(cents) : fmt::format("{:.2f}", cents);
    for (const auto& [code, sign] : Signs) {
        if (code == Currency) return std::string(sign) + number;
    }
    return number + " " + Currency;
}

}  // namespace vellmora
