/*
 * Feeds SDL events to an EventTranslator and checks the game's input events that Take gives back.
 * The translator carries state from one event to the next: whether the game has focus or is
 * paused, whether a finger is down, and the window's size. The order of the events added therefore
 * matters, and each case starts with a translator of its own.
 */
#include "desktop/video/EventTranslator.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace vellmora {
namespace {

using enum InputEvent::Kind;
using Kinds = std::vector<InputEvent::Kind>;

Kinds KindsOf(const std::vector<InputEvent>& events) {
    Kinds kinds;
    for (const InputEvent& event : events) kinds.push_back(event.What);
    return kinds;
}

// Whatever order SDL reports in, the game hears FocusLost before Paused and Resumed before
// FocusGained, each once per change. Minimized followed by focus lost gives one pair, and focus
// gained at the start gives nothing, since the game begins with focus. After a close, neither a
// return of focus nor a second close is passed on.
TEST(EventTranslator, GivesLifecycleNoticesOnceAndInAPhonesOrder) {
    const std::vector<std::pair<std::vector<Uint8>, Kinds>> cases{
        {{SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}, {}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, {FocusLost, Paused}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED},
         {FocusLost, Paused, Resumed, FocusGained}},
        {{SDL_WINDOWEVENT_CLOSE, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE},
         {FocusLost, Paused, Quit}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE}, {FocusLost, Paused, Quit}},
    };
    for (const auto& [happenings, expected] : cases) {
        EventTranslator translator;
        for (const Uint8 what : happenings)
            translator.Add({.window = {.type = SDL_WINDOWEVENT, .event = what}});
        EXPECT_EQ(KindsOf(translator.Take()), expected) << testing::PrintToString(happenings);
    }
}

TEST(EventTranslator, TheLeftButtonIsAFingerInPixelsFromTheBottom) {
    EventTranslator translator;
    // The window is 100 by 200 units and 200 by 400 pixels, so each unit is two pixels. SDL counts
    // y from the top and the game from the bottom: a press at (10, 20) becomes (10 * 2, (200 - 20)
    // * 2) = (20, 360), and the release at y 200 lands on 0.
    translator.SetSize({100, 200}, {200, 400});
    // Movement with no button held and a press of the right button are no touch, so neither shows
    // up in the result.
    translator.Add({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    translator.Add({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    translator.Add({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    translator.Add({.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 200}});
    translator.Add({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 200}});

    const std::vector<InputEvent> events = translator.Take();
    ASSERT_EQ(KindsOf(events), (Kinds{TouchDown, TouchMove, TouchUp}));
    EXPECT_EQ(events[0].Position, (Vec2{20, 360}));
    EXPECT_EQ(events[2].Position, (Vec2{60, 0}));
}

TEST(EventTranslator, AHeldEscapeGoesBackOnceWhileBackspaceRepeats) {
    EventTranslator translator;
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        // Repeat 1 is what SDL sends while a key is held. A second Back would leave two screens at
        // one press, while deleting text is meant to go on.
        for (const Uint8 repeat : {0, 1}) {
            translator.Add({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
        }
    }
    EXPECT_EQ(KindsOf(translator.Take()), (Kinds{Back, Backspace, Backspace}));
}

}  // namespace
}  // namespace vellmora
