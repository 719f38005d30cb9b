/*
 * Moves the content under a finger, the wheel or its own momentum. Pointer handlers set the
 * position directly, while LateUpdate measures the speed of a drag and, once the finger is gone,
 * hands that speed to Glide. Update runs on the touch itself, stopping a glide and remembering
 * whether it was fast. Positions count from 0 at the top to End, which depends on the measured
 * content height, so the content must be measured again after items are switched on or off.
 */
#include "economy/menu/CustomScrollRect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Ease.h"

namespace vellmora {

namespace {

// In units per second.
constexpr float RestingSpeed = 1;
/// Below it the rows can be read, so a touch is aimed at one.
constexpr float AimableSpeed = 200;

/// How quickly, per second, the speed of a drag forgets its past.
constexpr float SpeedSmoothing = 10;
/// The way back from beyond an end only ever nears it; this close it is over.
constexpr float SnapDistance = 0.5f;

}  // namespace

void CustomScrollRect::AddItem(Object& item) {
    const Object* last = _fillElements.empty() ? nullptr : _fillElements.back();
    item.Position.Y = last == nullptr ? 0 : last->Position.Y - spacing - item.Size.Y;
    _fillElements.push_back(&item);
    CalculateContentSize();
}

// Adds a gap after each active item, the last included: a headRoom of 190 and two items of 100
// with a spacing of 20 make 430. Changing spacing alters this height but does not move items
// already placed.
void CustomScrollRect::CalculateContentSize() {
    float height = headRoom;
    for (const Object* item : _fillElements) {
        if (item->IsActive()) height += item->Size.Y + spacing;
    }
    _ui.content.Size.Y = height;
    _ui.items.Position.Y = -headRoom;
}

void CustomScrollRect::SetDefault(bool needed) {
    _isDragging = false;
    _velocity = 0;
    if (needed) MoveTo(0);
    CalculateContentSize();
}

float CustomScrollRect::Position() const {
    return _ui.content.Position.Y;
}

float CustomScrollRect::End() const {
    // Content shorter than the view gives 0, not a negative end, which would break the bounds that
    // WithinEnds passes to std::clamp.
    return std::max(_ui.content.Size.Y - Owner().LocalRect().Size().Y, 0.0f);
}

void CustomScrollRect::ScrollTo(float position) {
    MoveTo(WithinEnds(position));
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    _pointerStartPos = LocalY(event.Position);
    _contentStartPos = Position();
    _isDragging = true;
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    // Measured from where the drag began, so no error builds up: a content start of 120 and a
    // pointer moved from 300 to 350 give 170.
    if (_isDragging && !Locked()) ScrollTo(_contentStartPos + LocalY(event.Position) - _pointerStartPos);
}

void CustomScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragging = false;
}

void CustomScrollRect::OnScroll(const PointerEvent& event) {
    if (_isDragging || Locked()) return;
    const Vec2 notches{event.Delta.X, -event.Delta.Y};
    // The axis with the larger movement wins, and y is turned round: a Delta of (0, -2) with a
    // scrollSence of 30 scrolls 60 further.
    ScrollTo(Position() + scrollSence * (std::abs(notches.X) > std::abs(notches.Y) ? notches.X : notches.Y));
}

void CustomScrollRect::Update() {
    const auto& touch = Engine::Current().Input().CurrentTouch();
    if (!touch || touch->Phase != TouchPhase::Began) return;
    const bool inView = Owner().ScreenBounds().Contains(touch->Position);
    // Must be read before the speed is cleared below. The answer then stands until the next touch,
    // so it still holds when this one is released as a click.
    _caughtGlide = inView && std::abs(_velocity) > AimableSpeed;
    if (inView) _velocity = 0;
}

void CustomScrollRect::LateUpdate() {
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0) return;
    if (_isDragging) {
        const float speed = (Position() - _prevContentPos) / deltaTime;
        // A frame of 0.02 s takes over 0.2 of the newest speed; from 0.1 s on, the cap makes it
        // replace the old one entirely.
        _velocity = Lerp(_velocity, speed, std::min(SpeedSmoothing * deltaTime, 1.0f));
    } else {
        Glide(deltaTime);
    }
    _prevContentPos = Position();
}

void CustomScrollRect::OnDisable() {
    _isDragging = false;
    _velocity = 0;
}

void CustomScrollRect::Glide(float deltaTime) {
    const float end = WithinEnds(Position());
    // Clamping returns a position within the ends unchanged, so exact comparison is enough to tell
    // whether the content is beyond one.
    if (end == Position()) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, 1000
        // units per second become 135 after one second, however many frames that took.
        _velocity *= std::pow(decelerationRate, deltaTime);
        if (std::abs(_velocity) < RestingSpeed) _velocity = 0;
        MoveTo(Position() + _velocity * deltaTime);
    } else if (moveType == MovementType::Elastic) {
        MoveTo(SmoothDamp(Position(), end, _velocity, elasticity, deltaTime));
        if (std::abs(Position() - end) < SnapDistance) {
            MoveTo(end);
            _velocity = 0;
        }
    }
    if (moveType == MovementType::Clamped) ScrollTo(Position());
}

void CustomScrollRect::MoveTo(float position) const {
    _ui.content.Position = {0, position};
}

float CustomScrollRect::WithinEnds(float position) const {
    return std::clamp(position, 0.0f, End());
}

float CustomScrollRect::LocalY(Vec2 screenPoint) const {
    return Owner().ToScreen().InversePoint(screenPoint).Y;
}

}  // namespace vellmora
