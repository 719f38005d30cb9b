#pragma once

#include <chrono>

namespace vellmora {

/// Spaces frames evenly, whether or not the display makes drawing wait.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one. A stall counts as a
    /// short one, so that nothing on the screen jumps.
    float WaitForFrame(int framesPerSecond);

    /// Forgets the time that has passed without frames.
    void Restart() { *this = {}; }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _lastFrame = Steady::now();
    Steady::time_point _due = _lastFrame;
};

}  // namespace vellmora
