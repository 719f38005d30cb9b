#pragma once

#include "platform/base/Geometry.h"

namespace vellmora {

struct InputEvent;

/// Positions are on the screen, in pixels.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    /// Since the last frame; for the wheel, its notches.
    Vec2 Delta;
    /// A drag handler has taken this touch.
    bool Dragging = false;
};

/// A component that is one of the three handlers below makes its object catch touches. An event goes to the
/// topmost object under the pointer, or to its nearest ancestor with a handler of that kind.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
};

class IPressHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger is still on this object and no drag has taken the touch.
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

class IDragHandler : public virtual IPointerTarget {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler : public virtual IPointerTarget {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Live handlers are offered the back key and typing, sheets first. A key that one takes goes no further.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;

    virtual bool OnKey(const InputEvent& event) = 0;
};

}  // namespace vellmora
