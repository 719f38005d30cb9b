/*
 * Replaces the placeholders of a text with formatted arguments. `CompositeFormat` copies the plain
 * stretches and hands the inside of each placeholder to `Fill`, which splits it into index, width
 * and style. `Write` turns the argument into text, styled numbers by way of `ParseStyle` and
 * `ApplyStyle`, and `Padded` brings it to its width. A failure at any step comes back as an empty
 * optional and voids the whole result.
 */
#include "core/gamedata/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {
namespace {

// Texts may come from a server, so they cannot ask for any amount of padding or digits.
constexpr int MaxWidth = 999;
constexpr int MaxDigits = 99;
constexpr int DefaultDecimals = 2;

// The common form of letter styles and pictures. Whole digits are a minimum, filled up with zeros;
// decimals have both a minimum and a maximum.
struct NumberStyle {
    size_t WholeDigits = 1;
    size_t MinDecimals = 0;
    size_t MaxDecimals = 0;
    bool Grouped = false;
};

std::optional<int> ParseWithin(std::string_view text, int min, int max) {
    const std::optional<int> value = ParseInt(Trim(text));
    // An empty optional compares less than any number, so a failed parse falls out at the first
    // comparison.
    return value >= min && value <= max ? value : std::nullopt;
}

/// Cuts `text` at the first `separator` and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::optional<NumberStyle> ParsePicture(std::string_view whole) {
    if (whole.size() > MaxDigits) return std::nullopt;
    const std::string_view decimals = CutAt(whole, '.').value_or("");
    if (decimals.find_first_not_of("0#") != std::string_view::npos) return std::nullopt;
    // `#,0.0#` gives one whole digit, one to two decimals and grouping. With no 0 among the
    // decimals, npos + 1 wraps to a minimum of 0.
    return NumberStyle{.WholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
                       .MinDecimals = decimals.find_last_of('0') + 1,
                       .MaxDecimals = decimals.size(),
                       .Grouped = whole.find(',') != std::string_view::npos};
}

std::optional<NumberStyle> ParseStyle(std::string_view style, bool isWhole) {
    if (style.find_first_not_of("0#,.") == std::string_view::npos) return ParsePicture(style);

    // `front` has a character to read, since an empty style passes the picture test above.
    const char letter = style.front();
    const bool decimal = letter == 'd' || letter == 'D';
    const bool fixed = letter == 'f' || letter == 'F';
    const bool grouped = letter == 'n' || letter == 'N';
    const std::optional<int> digits =
        style.size() > 1 ? ParseWithin(style.substr(1), 0, MaxDigits) : (decimal ? 1 : DefaultDecimals);
    if (!digits) return std::nullopt;
    const auto count = static_cast<size_t>(*digits);
    // For `d` the count is of whole digits, for `f` and `n` of decimals. A `d` on a floating-point
    // number gives nothing.
    if (decimal && isWhole) return NumberStyle{.WholeDigits = std::max<size_t>(count, 1)};
    if (fixed || grouped) return NumberStyle{.MinDecimals = count, .MaxDecimals = count, .Grouped = grouped};
    return std::nullopt;
}

/// The number in plain digits with this many decimals; a half goes away from zero.
std::string Rounded(double number, size_t decimals) {
    const double scaled = number * std::pow(10.0, static_cast<double>(decimals));
    // Formatting alone would round an exact half to even. 2.5 without decimals is nudged just
    // above the half and gives 3, not 2; -2.5 gives -3.
    if (std::abs(scaled - std::trunc(scaled)) == 0.5) number = std::nextafter(number, 2 * number);
    return fmt::format("{:.{}f}", number, decimals);
}

std::string ApplyStyle(std::string_view digits, const NumberStyle& style) {
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    // Tested on the rounded digits, so that -0.001 with two decimals gives 0.00 without a minus.
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;

    // `CutAt` also shortens `digits` to its whole part, which the lines below rely on.
    std::string decimals(CutAt(digits, '.').value_or(""));
    // Drops trailing zeros down to the minimum: "50" becomes "5" under `0.##` and stays "50" under
    // `0.00`.
    decimals.resize(std::max(style.MinDecimals, decimals.find_last_not_of('0') + 1), '0');

    // A lone 0 is dropped, then put back only if the style asks for a whole digit: 0.5 is ".5"
    // under `#.##`.
    std::string whole(digits == "0" ? "" : digits);
    if (whole.size() < style.WholeDigits) whole.insert(0, style.WholeDigits - whole.size(), '0');
    if (style.Grouped) {
        // Works from the right, so an insertion leaves the positions still to come unmoved:
        // 1234567 becomes 1234,567, then 1,234,567.
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, 1, ',');
    }
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::string> Write(const FormatArg& arg, std::string_view styleText) {
    if (const auto* text = std::get_if<std::string>(&arg.Value)) return *text;
    const auto* whole = std::get_if<int64_t>(&arg.Value);
    const double number = whole ? 0 : std::get<double>(arg.Value);
    // Infinities and NaN skip the style, even a malformed one.
    if (styleText.empty() || !std::isfinite(number))
        return whole ? std::to_string(*whole) : NumberText(number);

    const std::optional<NumberStyle> style = ParseStyle(styleText, whole != nullptr);
    if (!style) return std::nullopt;
    // A whole number is not converted to a double, which would lose digits of large values;
    // `ApplyStyle` adds its decimals, so 5 with `f2` gives 5.00.
    return ApplyStyle(whole ? std::to_string(*whole) : Rounded(number, style->MaxDecimals), *style);
}

std::string Padded(const std::string& text, int width) {
    // Counts UTF-8 characters by skipping continuation bytes, so an accented letter takes one
    // place. Text longer than the width is not cut.
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const std::string padding(static_cast<size_t>(std::max<ptrdiff_t>(0, std::abs(width) - letters)), ' ');
    return width < 0 ? text + padding : padding + text;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    // The style comes off first because it may hold a comma itself: `0,8:#,0` splits into index 0,
    // width 8 and style `#,0`.
    const std::string_view style = CutAt(placeholder, ':').value_or("");
    const std::optional<int> width = ParseWithin(CutAt(placeholder, ',').value_or("0"), -MaxWidth, MaxWidth);
    // Without arguments the upper bound is -1, so no index fits.
    const std::optional<int> index = ParseWithin(placeholder, 0, static_cast<int>(args.size()) - 1);
    if (!index || !width) return std::nullopt;
    const std::optional<std::string> text = Write(args[static_cast<size_t>(*index)], style);
    if (!text) return std::nullopt;
    return Padded(*text, *width);
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view text, std::span<const FormatArg> args) {
    std::string result;
    for (size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        result += text.substr(0, brace);
        text.remove_prefix(brace);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            text.remove_prefix(2);
            continue;
        }
        const size_t end = text.find('}');
        // Position 0 is a closing brace on its own; npos is an opening brace that is not closed.
        if (end == 0 || end == std::string_view::npos) return std::nullopt;
        const std::optional<std::string> filled = Fill(text.substr(1, end - 1), args);
        if (!filled) return std::nullopt;
        // Only the rest of `text` is scanned further, so braces inside an argument are kept as
        // they are.
        result += *filled;
        text.remove_prefix(end + 1);
    }
    return result += text;
}

}  // namespace vellmora
