#pragma once

#include <cstdint>

namespace vellmora {

/// The same sequence for the same seed on every machine, which the standard distributions do not promise.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1].
    float Value() { return static_cast<float>(NextDouble()); }
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// The upper end excluded; `low` when the range is empty.
    int Range(int low, int high);

private:
    std::uint64_t _state;
};

/// The running engine's generator.
RandomGenerator& Random();

}  // namespace vellmora
