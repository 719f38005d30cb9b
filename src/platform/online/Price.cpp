/*
 * Turns prices into two text forms and back. The compact form is number plus code; the shown form
 * uses a sign or a blank. `ParseShown` rewrites its input into the compact form, so `Parse` does
 * all the checking.
 */
#include "platform/online/Price.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Signs{
    {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}}};

}  // namespace

std::optional<Price> Price::Parse(std::string_view text) {
    constexpr std::size_t CodeLength = 3;
    // Demands at least one character before the code, so a bare "USD" is no price.
    if (text.size() <= CodeLength) return std::nullopt;
    const std::string_view code = text.substr(text.size() - CodeLength);
    const auto amount = ParseDouble(text.substr(0, text.size() - CodeLength));
    const bool isCode = std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // Refuses negative, infinite and NaN amounts; zero passes.
    if (!isCode || !amount || !std::isfinite(*amount) || *amount < 0) return std::nullopt;
    return Price{*amount, std::string(code)};
}

std::string Price::Text() const {
    return NumberText(RoundHalfEven(Amount, 2)) + Currency;
}

std::optional<Price> Price::ParseShown(std::string_view tag) {
    for (const auto& [code, sign] : Signs) {
        // "$1.99" becomes "1.99USD".
        if (tag.starts_with(sign)) return Parse(std::string(tag.substr(sign.size())) + std::string(code));
    }
    // The last blank parts number and code: "1.50 CHF" becomes "1.50CHF".
    const std::size_t blank = tag.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return Parse(std::string(tag.substr(0, blank)) + std::string(tag.substr(blank + 1)));
}

std::string Price::Shown() const {
    // Rounded before the test for whole amounts, so 4.999 counts as 5 and reads "5", while 1.5
    // reads "1.50".
    const double cents = RoundHalfEven(Amount, 2);
    // Cents are written in full or not at all.
    const std::string number = cents == std::floor(cents) ? NumberText(cents) : fmt::format("{:.2f}", cents);
    for (const auto& [code, sign] : Signs) {
        if (code == Currency) return std::string(sign) + number;
    }
    return number + " " + Currency;
}

}  // namespace vellmora
