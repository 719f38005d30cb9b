#pragma once

#include <cstdint>
#include <string_view>

namespace vellmora {

/// The number that stands for the name of an animator's state or parameter (32-bit FNV-1a).
constexpr int AnimatorId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return static_cast<int>(hash);
}

}  // namespace vellmora
