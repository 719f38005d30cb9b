#pragma once

#include <cstdint>

#include "platform/base/DateTime.h"

namespace vellmora {

class Time {
public:
    /// Thirty frames of a thirtieth of a second must count as a second, whichever way the sum was rounded.
    static constexpr float RoundingSlack = 1e-4f;

    /// The length of this frame in seconds.
    static float DeltaTime();
    /// Seconds of game time, which stands still while the app is paused.
    static double SinceStart();
    static std::uint64_t FrameCount();

    /// The device's wall clock.
    static DateTime Now();
};

}  // namespace vellmora
