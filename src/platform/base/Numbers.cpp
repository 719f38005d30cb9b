/*
 * Rounds doubles, writes them as text and parses numbers strictly.
 */
#include "platform/base/Numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace vellmora {

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    // Text left over, such as the "x" of "12x", a leading blank or a number out of range gives
    // none.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    constexpr double HasNoFraction = 1e16;
    // Doubles this large are whole already. The negated test also returns NaN unchanged.
    if (!(std::abs(value) < HasNoFraction)) return value;
    const double scale = std::pow(10.0, decimals);
    // Halves go to even under the default rounding mode: 0.125 to 2 decimals becomes 12.5, then
    // 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it is never written as "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

}  // namespace vellmora
