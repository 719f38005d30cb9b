/*
 * Hands the button one listener that owns the action and plays the sound before running it.
 */
#include "ui/Clicks.h"

#include "platform/engine/widgets/Button.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

void OnClickWithSound(Button& button, Action action) {
    button.Clicked.Add([action = std::move(action)] {
        Sounder::PlayButtonSound();
        action();
    });
}

}  // namespace vellmora
