#pragma once

#include <string>

namespace vellmora {

/// The pause after an event, during which the next one costs a video.
class EventCooldown {
public:
    /// Also how long an invitation that was put off stays away.
    static constexpr double Minutes = 2;

    static void Begin();
    /// For an event that is about to start: no invitation is due until the next cooldown has passed.
    static void Cancel();
    static bool IsRunning();
    /// The time left, as "1:05".
    static std::string Countdown();
};

}  // namespace vellmora
