#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vellmora {

/// Something the player or the system did to the app.
struct InputEvent {
    enum class Kind {
        /// The game is played with one finger: the device reports the first that lands, or the left button.
        TouchDown,
        TouchMove,
        TouchUp,
        Wheel,
        Back,
        Text,
        Backspace,
        FocusLost,
        FocusGained,
        Paused,
        Resumed,
        Quit,
    };

    Kind What = Kind::Back;
    /// Touches and the wheel: pixels from the display's bottom left.
    Vec2 Position;
    /// The wheel: notches, positive away from the player.
    Vec2 Scroll;
    /// What was typed, in UTF-8.
    std::string Text;
};

class Input {
public:
    virtual ~Input() = default;

    /// Everything since the last call, in order.
    virtual std::vector<InputEvent> Poll() = 0;
};

}  // namespace vellmora
