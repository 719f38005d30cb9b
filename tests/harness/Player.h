#pragma once

#include "harness/Phone.h"
#include "harness/Save.h"
#include "harness/Sight.h"

namespace vellmora {

/// A phone in a player's hand. What cannot be done throws, and says why.
class Player : public Phone {
public:
    /// Waits up to 5 s until the object is on screen, uncovered and at rest, taps it, and lets a quarter of a
    /// second pass.
    void Tap(std::string_view path);
    /// The press and the release, a frame each, and no more. In pixels from the viewport's bottom left.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 3);
    /// One flick of the banknote stack, which takes five frames.
    void Swipe();
    void Wheel(Vec2 point, float notches);
    void Back();
    void Type(const std::string& text);

    /// The point at fractions of the screen's width and height.
    static Vec2 At(float x, float y);
    /// The class name of the game's current state.
    static std::string StateName();
    void WaitForState(const std::string& name, double seconds = 30);
    void WaitForVisible(std::string_view path, double seconds = 30);

    static double Money();
    static std::int64_t Crystals();
    static int Level(ItemInfoTypes type, int index);

private:
    void Touch(InputEvent::Kind kind, Vec2 point);
    [[noreturn]] void GiveUp(const std::string& why) const;
};

}  // namespace vellmora
