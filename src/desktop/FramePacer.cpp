#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vellmora {

float FramePacer::WaitForFrame(int framesPerSecond) {
    constexpr float LongestFrameSeconds = 1.0f / 3;
    const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);

    // Counted from when the last frame was due, so that oversleeping does not add up; but frames that were
    // missed are not made up for.
    _due = std::max(_due + period, Steady::now());
    std::this_thread::sleep_until(_due);

    const auto now = Steady::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
    return std::min(elapsed.count(), LongestFrameSeconds);
}

}  // namespace vellmora
