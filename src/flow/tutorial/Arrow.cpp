/*
 * Points a bouncing arrow at an object on the screen. The owner object follows the target's centre
 * every frame, while the pointer inside it carries the rotation, padding and bounce, so the two
 * movements do not disturb each other.
 */
#include "flow/tutorial/Arrow.h"

#include "platform/base/Log.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

constexpr float BounceSeconds = 1;
/// By `Orientation`.
constexpr float Rotations[] = {0, 180, -90, 90};

}  // namespace

void Arrow::SetAtButton(Object& target, Orientation placement, float paddingX, float paddingY,
                        float distance) {
    // A tutorial that waits on a press that never comes shows in the log where it stood.
    Log::Trace("The arrow points at " + target.Path());
    _target = Weak<Object>(&target);
    Owner().SetActive(true);
    // Places the arrow at once, so it does not appear for a frame at its former spot.
    LateUpdate();

    const bool vertical = placement == Orientation::Vertical || placement == Orientation::VerticalDown;
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    _pointer.Rotation = Rotations[static_cast<int>(placement)];
    // The axis zeroes the other padding: Vertical with paddings 20 and 30 and a distance of 15
    // bounces between (0, 30) and (0, 45).
    _pointer.Position = Vec2{paddingX, paddingY} * axis;
    Tween::Move(_pointer, _pointer.Position + axis * distance, BounceSeconds)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Arrow::Hide() {
    // The Hide from Awake has no target yet, so it logs nothing.
    if (_target && Owner().IsActive()) Log::Trace("The arrow is gone");
    // The bounce loops forever and ends only when it is killed.
    Tween::Kill(_pointer);
    Owner().SetActive(false);
}

void Arrow::LateUpdate() {
    // The weak reference turns empty when the target is destroyed, and the arrow then stays where
    // it was.
    if (_target) Owner().SetScreenPosition(_target->ScreenBounds().Center());
}

}  // namespace vellmora
