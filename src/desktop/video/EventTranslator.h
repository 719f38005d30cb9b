#pragma once

#include <utility>

#include "platform/device/Input.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace vellmora {

/// Turns what happens to a desktop window into what a phone would tell the game: each notice once, focus
/// lost before the pause, the pause before the quit, and nothing after that.
class EventTranslator {
public:
    /// The mouse is reported in the window's own units, of which a dense display has fewer than pixels.
    void SetSize(Vec2 windowUnits, Vec2 pixels);
    void Add(const SDL_Event& event);
    void Quit();
    std::vector<InputEvent> Take() { return std::exchange(_events, {}); }

private:
    void AddWindowEvent(const SDL_WindowEvent& event);
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void SetTouching(bool touching);
    void MovePointer(int x, int y);
    void Emit(InputEvent event);

    std::vector<InputEvent> _events;
    Vec2 _pixelsPerUnit{1, 1};
    float _height = 0;
    Vec2 _pointer;
    bool _touching = false;
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace vellmora
