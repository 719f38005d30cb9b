#pragma once

namespace vellmora {

// The tests from which every window that opens by itself makes up its gate.

/// The current state is a `GameState` or a `ShowMenuState`, and the quit dialog is not up.
bool IsOnMainScreen();
/// The two boosters that the player plays along with, and that no window should interrupt.
bool IsJackpotOrGunRunning();

}  // namespace vellmora
