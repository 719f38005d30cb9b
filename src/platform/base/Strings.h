#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellmora {

std::string_view Trim(std::string_view text);

/// Change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Removes the first UTF-8 character from a non-empty text and returns it; a malformed byte gives '?'.
char32_t TakeCodePoint(std::string_view& text);

}  // namespace vellmora
