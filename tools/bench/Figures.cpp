/*
 * Works out percentiles and prints figures against their bars. Under, AtMost and AtLeast differ
 * just in the comparison, whose sign and outcome they pass to Print. That records the name of a
 * missed figure and lets the run go on; Close turns the names into the summary and exit status, so
 * it belongs after the last figure.
 */
#include "Figures.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace vellmora {

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

double Percentile(std::vector<double> values, double share) {
    // NaN makes every comparison with a bar false.
    if (values.empty()) return NAN;
    std::ranges::sort(values);
    // The nearest rank, counted from 1, with no averaging: for ten values a share of 0.5 gives
    // rank 5, the lower of the middle two. The clamp below keeps a share of 0 on the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void Figures::Heading(std::string_view title) {
    fmt::print("\n{}\n", title);
    std::fflush(stdout);
}

void Figures::Under(std::string_view what, double value, double bar, std::string_view unit,
                    std::string_view detail) {
    Print(what, value, "<", bar, unit, value < bar, detail);
}

void Figures::AtMost(std::string_view what, double value, double bar, std::string_view unit,
                     std::string_view detail) {
    Print(what, value, "<=", bar, unit, value <= bar, detail);
}

void Figures::AtLeast(std::string_view what, double value, double bar, std::string_view unit,
                      std::string_view detail) {
    Print(what, value, ">=", bar, unit, value >= bar, detail);
}

void Figures::Note(std::string_view text) {
    fmt::print("  {}\n", text);
    std::fflush(stdout);
}

void Figures::Print(std::string_view what, double value, std::string_view sign, double bar,
                    std::string_view unit, bool held, std::string_view detail) {
    // Whole numbers as they are, the rest to three significant digits.
    const auto number = [unit](double x) {
        // 12.34 gets one decimal and 0.0123 the limit of three, as 0.012. Zero counts as whole, so
        // its logarithm is never taken.
        const int decimals =
            x == std::round(x) ? 0
                               : std::clamp(2 - static_cast<int>(std::floor(std::log10(std::abs(x)))), 0, 3);
        return fmt::format("{:.{}f}{}{}", x, decimals, unit.empty() ? "" : " ", unit);
    };
    fmt::print("  {:50} {:>9}   bar {:2} {:9} {:6}  {}\n", what, number(value), sign, number(bar),
               held ? "held" : "MISSED", detail);
    std::fflush(stdout);
    if (!held) _missed.emplace_back(what);
}

int Figures::Close() {
    if (_missed.empty()) {
        fmt::print("\nEvery bar held.\n");
        return 0;
    }
    fmt::print("\n{} bars MISSED: {}\n", _missed.size(), fmt::join(_missed, "; "));
    return 1;
}

}  // namespace vellmora
