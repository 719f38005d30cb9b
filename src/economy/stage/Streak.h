#pragma once

namespace vellmora {

/// The player swipes by hand at x3 or more. The stack grows, and the buttons get out of the finger's way.
bool IsOnHotStreak();

}  // namespace vellmora
