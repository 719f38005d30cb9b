#pragma once

namespace vellmora {

/// Takes the main game off the screen for a choice event, and brings it back. While it is off, the scene
/// root's frame work rests.
void SetActiveMainGame(bool state);

}  // namespace vellmora
