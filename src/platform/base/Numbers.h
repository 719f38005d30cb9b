#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// The one way from a double to an integer, since fortunes pass 1e30: cuts the fraction off, stops at the
/// type's limits and takes NaN as 0.
template <std::integral T>
constexpr T Saturate(double value) {
    if (value != value) return 0;
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

/// The largest amount of money that the game deals in: its counters write every amount below it with letters
/// ("999BQQQ"). Sums of money stop at it, and no game data is played that could make more.
constexpr double LargestAmount = 1e66;

/// The sum of two amounts, which stops at the largest amount either way, so that no fortune becomes infinite.
/// What is not a number counts as nothing.
constexpr double AmountSum(double sum, double term) {
    const auto bounded = [](double value) {
        return value != value ? 0.0 : std::clamp(value, -LargestAmount, LargestAmount);
    };
    return bounded(bounded(sum) + bounded(term));
}

/// Rounds to that many decimals, halves to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// Up to 15 significant digits without trailing zeros: "2", "1.5", "1E+15", "NaN", "Infinity".
std::string NumberText(double value);

/// The number that the whole text spells, if any.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vellmora
