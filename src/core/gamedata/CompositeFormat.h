#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vellmora {

/// A text or a number to put into a placeholder.
struct FormatArg {
    FormatArg(std::string_view text) : Value(std::string(text)) {}
    FormatArg(std::string text) : Value(std::move(text)) {}
    FormatArg(const char* text) : Value(std::string(text)) {}
    FormatArg(std::integral auto whole) : Value(static_cast<int64_t>(whole)) {}
    FormatArg(double number) : Value(number) {}

    std::variant<std::string, int64_t, double> Value;
};

/// Fills the placeholders `{index[,width][:style]}` of a text; `{{` and `}}` stand for braces. A positive
/// width pads on the left, a negative one on the right. A number's style is `f`, `n` (with thousands
/// separators) or `d` (whole numbers only), each with an optional digit count, or a picture such as `00`,
/// `0.##` or `#,0`. Texts ignore the style. Gives nothing when the text is malformed or does not fit the
/// arguments.
std::optional<std::string> CompositeFormat(std::string_view text, std::span<const FormatArg> args);

}  // namespace vellmora
