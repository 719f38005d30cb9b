#pragma once

#include "platform/base/ListenerList.h"

namespace vellmora {

class Button;

/// Wires a window's button for as long as the button lasts: the click's sound, then the action.
void OnClickWithSound(Button& button, Action action);

}  // namespace vellmora
