#pragma once

#include <functional>

struct SDL_Window;

namespace vellmora {

/// Ends the game when its X display goes away. Xlib tells of the loss from inside whichever of its calls
/// noticed it, which may be one that a click's handler made halfway through its writes, so the game ends
/// there. A loss noticed within `BetweenFrames`, where everything the last frame wrote is committed and no
/// game code runs, first runs the save pass of a quit. One noticed anywhere else ends the game at once: a
/// save there could commit half of a frame's writes (a price without its level), and the last save pass
/// stands. Either way the game ends with status 1, since it did not end as the player asked.
/// One at a time. Under any other video driver it does nothing.
class DisplayLoss {
public:
    /// Once SDL has opened the display that the window is on.
    explicit DisplayLoss(SDL_Window* window);
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
    ~DisplayLoss();

    /// Runs `step`, a part of the loop that talks to the display between frames. Should the display be
    /// found gone in it, `quit` runs a quit's save pass before the game ends.
    static void BetweenFrames(const std::function<void()>& step, const std::function<void()>& quit);

    /// From the moment that the loss is noticed: a window reads nothing more from the display then.
    static bool IsLost();

    /// What Xlib's handler does: ends the game, saved or not as above. Only while the save pass runs does a
    /// loss that is noticed again return, so that the call that noticed it fails and the pass goes on.
    static void Notice();
};

}  // namespace vellmora
