/*
 * Turns gestures into queued input events and runs a frame after each, so that the engine sees
 * them one by one and in order. Taps by path look the object up again in every frame until it can
 * be touched and has stopped moving. What fails throws with the game's state and the first
 * recorded defect. The amounts are read straight from the running game's data, not from the
 * screen.
 */
#include "harness/Player.h"

#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

using Kind = InputEvent::Kind;

void Player::Tap(std::string_view path) {
    constexpr float RestingPixels = 3;
    const Object* object = nullptr;
    std::optional<Vec2> point;
    std::optional<Rect> before;
    for (int frame = 0; frame < 150; ++frame, Frame()) {
        object = FindOnScreen(path);
        point = object != nullptr ? TouchPoint(*object) : std::nullopt;
        // Rest is judged on two frames in a row that both had a touchable point, since a frame
        // without one clears the memory. Only the lower corner is compared: a move of 2 pixels
        // gives 4, within the limit of 9, but 4 pixels give 16 and the wait goes on.
        const auto last = std::exchange(before, point ? std::optional(object->ScreenBounds()) : std::nullopt);
        if (!point || !last || (last->Min - before->Min).SquaredLength() > RestingPixels * RestingPixels)
            continue;
        TapAt(*point);
        return Wait(0.25);
    }
    // Tells an object that is missing from one that is covered. If it only never came to rest, the
    // receiver named can be the object itself.
    object = FindOnScreen(path);
    if (object == nullptr) GiveUp(std::string(path) + " is not on screen");
    const Object* cover = Engine::Current().Input().HitTest(object->ScreenBounds().Center());
    GiveUp("A touch on " + object->Path() + " goes to " + (cover != nullptr ? cover->Path() : "nothing"));
}

void Player::Touch(Kind kind, Vec2 point) {
    // Callers count from the viewport's corner, while the event is in pixels of the whole display.
    Input.Pending.push_back({kind, point + Engine::Current().Viewport().Min});
    Frame();
}

void Player::TapAt(Vec2 point) {
    Touch(Kind::TouchDown, point);
    Touch(Kind::TouchUp, point);
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Touch(Kind::TouchDown, from);
    for (int step = 1; step <= frames; ++step) {
        // The last step lands exactly on the end point. With 3 moves the gesture takes 5 frames,
        // press and release included.
        Touch(Kind::TouchMove, from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
    }
    Touch(Kind::TouchUp, to);
}

void Player::Swipe() {
    Drag(At(0.5f, 0.35f), At(0.5f, 0.65f));
}

void Player::Wheel(Vec2 point, float notches) {
    Input.Pending.push_back({Kind::Wheel, point + Engine::Current().Viewport().Min, {0, notches}});
    Frame();
}

void Player::Back() {
    Input.Pending.push_back({Kind::Back});
    Frame();
}

void Player::Type(const std::string& text) {
    Input.Pending.push_back({.What = Kind::Text, .Text = text});
    Frame();
}

Vec2 Player::At(float x, float y) {
    return Engine::Current().Scene().ScreenSize() * Vec2{x, y};
}

std::string Player::StateName() {
    // Empty before the context exists, so WaitForState may be called that early.
    return Context::Exists() ? TheFsm().CurrentState->Name() : "";
}

void Player::WaitForState(const std::string& name, double seconds) {
    if (!RunUntil([&] { return StateName() == name; }, seconds)) GiveUp(name + " never came");
}

void Player::WaitForVisible(std::string_view path, double seconds) {
    if (!RunUntil([&] { return IsVisible(path); }, seconds)) GiveUp(std::string(path) + " never showed");
}

void Player::GiveUp(const std::string& why) const {
    throw std::runtime_error(why + " (state: " + StateName() + ")" +
                             (Defects.empty() ? "" : "; " + Defects.front()));
}

double Player::Money() {
    return TheData().Money.Value();
}

std::int64_t Player::Crystals() {
    return TheData().Crystals.Value();
}

int Player::Level(ItemInfoTypes type, int index) {
    return TheData().Level(type, index).Value();
}

}  // namespace vellmora
