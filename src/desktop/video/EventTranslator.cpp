/*
 * Turns SDL events into the game's input events, which Emit queues until they are taken. The focus
 * and pause setters compare the new state with the kept one, so a repeated notice adds nothing,
 * and they call each other to keep their events in order. Once Quit has run, the queue takes no
 * more.
 */
#include "desktop/video/EventTranslator.h"

#include <SDL2/SDL_events.h>

namespace vellmora {

using Kind = InputEvent::Kind;

void EventTranslator::SetSize(Vec2 windowUnits, Vec2 pixels) {
    // A side of zero would divide by zero below, so the last usable scale stays.
    if (windowUnits.X <= 0 || windowUnits.Y <= 0) return;
    // A window of 800 by 600 units drawn in 1600 by 1200 pixels gives 2 pixels per unit each way.
    _pixelsPerUnit = {pixels.X / windowUnits.X, pixels.Y / windowUnits.Y};
    _height = pixels.Y;
}

// SDL reports the first finger on a touch screen as the left button, so fingers need no case of their own.
void EventTranslator::Add(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer(event.button.x, event.button.y);
            SetTouching(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            MovePointer(event.motion.x, event.motion.y);
            if (_touching) Emit({Kind::TouchMove, _pointer});
            break;
        case SDL_MOUSEWHEEL:
            MovePointer(event.wheel.mouseX, event.wheel.mouseY);
            Emit({Kind::Wheel, _pointer, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
            // Holding Escape goes back once, while a held Backspace goes on deleting with each key
            // repeat.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Emit({Kind::Back});
            if (event.key.keysym.sym == SDLK_BACKSPACE) Emit({Kind::Backspace});
            break;
        case SDL_TEXTINPUT: Emit({.What = Kind::Text, .Text = event.text.text}); break;
        case SDL_WINDOWEVENT: AddWindowEvent(event.window); break;
        case SDL_QUIT: Quit(); break;
        default: break;
    }
}

void EventTranslator::Quit() {
    SetPaused(true);
    Emit({Kind::Quit});
    // Set last, since Emit drops whatever comes after it, the quit event included.
    _quit = true;
}

void EventTranslator::AddWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        case SDL_WINDOWEVENT_CLOSE: Quit(); break;
        default: break;
    }
}

void EventTranslator::SetFocused(bool focused) {
    // Resumed goes out before FocusGained. The two setters cannot call each other forever: each
    // calls the other for one value only, and that call does not come back.
    if (focused) SetPaused(false);
    if (std::exchange(_focused, focused) != focused) Emit({focused ? Kind::FocusGained : Kind::FocusLost});
}

void EventTranslator::SetPaused(bool paused) {
    // FocusLost goes out before Paused, even when SDL reports only the minimising.
    if (paused) SetFocused(false);
    if (std::exchange(_paused, paused) != paused) Emit({paused ? Kind::Paused : Kind::Resumed});
}

void EventTranslator::SetTouching(bool touching) {
    // A press may find the last one still held, when another window took its release.
    if (_touching) Emit({Kind::TouchUp, _pointer});
    if (touching) Emit({Kind::TouchDown, _pointer});
    _touching = touching;
}

void EventTranslator::MovePointer(int x, int y) {
    const Vec2 fromTop = Vec2{static_cast<float>(x), static_cast<float>(y)} * _pixelsPerUnit;
    // SDL counts y from the top, the game from the bottom: at 2 pixels per unit and a height of
    // 1200, y = 100 becomes 1200 - 200 = 1000.
    _pointer = {fromTop.X, _height - fromTop.Y};
}

void EventTranslator::Emit(InputEvent event) {
    if (!_quit) _events.push_back(std::move(event));
}

}  // namespace vellmora
