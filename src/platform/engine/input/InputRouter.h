#pragma once

#include <deque>
#include <optional>

#include "platform/base/Lifetime.h"
#include "platform/device/Input.h"
#include "platform/engine/input/Pointer.h"

namespace vellmora {

class Object;
class World;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta;
};

/// Hands input to the scene. A touch shows one phase a frame, however fast the hand: a click is a press in
/// one frame and a release in the next, and a flick has a frame of movement between them.
class InputRouter {
public:
    explicit InputRouter(const World& world) : _world(world) {}

    /// The one finger of this frame, unless it is on a sheet.
    const std::optional<Touch>& CurrentTouch() const { return _touch; }
    /// A drag handler has taken the finger that is down.
    bool IsDragging() const { return _down && _pointer.Dragging; }
    bool BackPressed() const { return _backPressed; }

    /// The topmost object that catches a touch at that point of the screen.
    Object* HitTest(Vec2 point) const;

    void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
    void Dispatch();

private:
    bool FitsThisFrame(InputEvent::Kind kind, TouchPhase phase) const;
    void Press();
    void Move();
    void Release();
    void Scroll(const InputEvent& event) const;
    void OfferKey(const InputEvent& event);

    const World& _world;
    std::deque<InputEvent> _queue;
    std::optional<Touch> _touch;
    bool _backPressed = false;

    PointerEvent _pointer;
    bool _down = false;
    bool _onSheet = false;
    Weak<Object> _pressed;
    Weak<Object> _dragged;
};

}  // namespace vellmora
