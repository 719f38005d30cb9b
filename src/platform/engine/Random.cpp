/*
 * Advances one 64-bit state and mixes it into bits, from which both fractions and whole numbers
 * are drawn, so a draw of one kind shifts what the other gets next.
 */
#include "platform/engine/Random.h"

namespace vellmora {

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextBits() >> 11U) * 0x1p-53;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, since the distance can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

}  // namespace vellmora
