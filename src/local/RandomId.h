#pragma once

#include <string>
#include <string_view>

namespace vellmora {

/// That many characters of the alphabet. It does not draw on the game's random numbers, so replays stay
/// exact.
std::string RandomId(std::size_t length, std::string_view alphabet = "0123456789abcdef");

}  // namespace vellmora
