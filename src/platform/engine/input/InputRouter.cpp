/*
 * Turns queued device events into calls on the handlers of scene objects. Dispatch takes the
 * events that fit one touch phase, then presses, moves or releases at the position they leave
 * behind. Wheel and key events are delivered from inside that loop, so they reach their handlers
 * before the touch does. A press picks the objects that get the rest of the touch, and holds them
 * weakly.
 */
#include "platform/engine/input/InputRouter.h"

#include <ranges>

#include "platform/base/Guarded.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

using Kind = InputEvent::Kind;

constexpr float DragThresholdPixels = 10;

// Undoes the object's transform before testing, which a scale of 0 would make impossible. Children
// are tried last to first, as later ones are drawn on top, and even when the point is outside this
// rectangle, unless it clips them.
Object* HitTestFrom(Object& object, const Rect& parentRect, Vec2 parentPoint) {
    if (!object.IsLive() || object.IgnoresPointer || object.Scale.X == 0 || object.Scale.Y == 0)
        return nullptr;
    const Vec2 point =
        Affine::Of(object.LocalPosition(parentRect), object.Rotation, object.Scale).InversePoint(parentPoint);
    const Rect rect = object.LocalRect(parentRect);
    const bool inside = rect.Contains(point);
    if (object.ClipsChildren && !inside) return nullptr;
    for (const auto& child : std::views::reverse(object.Children())) {
        if (Object* hit = HitTestFrom(*child, rect, point)) return hit;
    }
    return inside && object.CatchesPointer ? &object : nullptr;
}

template <class Handler>
Object* NearestWith(Object* object) {
    while (object != nullptr && object->Get<Handler>() == nullptr) object = object->Parent();
    return object;
}

template <class Handler>
void Tell(const Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (object == nullptr || !object->IsLive()) return;
    // The list is made before the first call and liveness is not checked again, so a handler that
    // switches the object off does not silence those after it.
    for (Handler* handler : object->GetAll<Handler>()) Guarded([&] { (handler->*method)(event); });
}

}  // namespace

Object* InputRouter::HitTest(Vec2 point) const {
    for (const auto& canvas : std::views::reverse(_world.Canvases())) {
        if (Object* hit = HitTestFrom(*canvas.Root, {}, point)) return hit;
    }
    return nullptr;
}

// The first event that does not fit waits with all behind it, which keeps their order. With a
// press, two moves and a release queued, one frame takes the press, the next both moves and the
// third the release.
bool InputRouter::FitsThisFrame(Kind kind, TouchPhase phase) const {
    if (kind == Kind::Back) return !_backPressed;
    if (kind == Kind::TouchMove) return phase == TouchPhase::Stationary || phase == TouchPhase::Moved;
    return (kind != Kind::TouchDown && kind != Kind::TouchUp) || phase == TouchPhase::Stationary;
}

void InputRouter::Dispatch() {
    _backPressed = false;
    const Vec2 before = _pointer.Position;
    TouchPhase phase = TouchPhase::Stationary;
    while (!_queue.empty() && FitsThisFrame(_queue.front().What, phase)) {
        const InputEvent event = std::move(_queue.front());
        _queue.pop_front();
        if (event.What == Kind::Wheel) {
            Scroll(event);
        } else if (event.What > Kind::Wheel) {
            OfferKey(event);
        } else if (_down != (event.What == Kind::TouchDown)) {
            // Reached by a press while no finger is down, and by a move or release while one is.
            // Others are dropped and leave the phase as it was.
            _pointer.Position = event.Position;
            phase = event.What == Kind::TouchMove ? TouchPhase::Moved
                    : _down                       ? TouchPhase::Ended
                                                  : TouchPhase::Began;
        }
    }

    // The jump from where the last touch ended to a new press is not movement.
    _pointer.Delta = phase == TouchPhase::Began ? Vec2{} : _pointer.Position - before;
    if (phase == TouchPhase::Began) Press();
    if (phase == TouchPhase::Moved) Move();
    _touch.reset();
    // Comes after Press, which finds out whether the finger is on a sheet, and before Release,
    // which clears _down, so that the last frame still shows Ended.
    if (_down && !_onSheet) _touch = Touch{phase, _pointer.Position, _pointer.Delta};
    if (phase == TouchPhase::Ended) Release();
}

void InputRouter::Press() {
    Object* hit = HitTest(_pointer.Position);
    _down = true;
    _onSheet = hit != nullptr && hit->IsOnSheet();
    _pointer.PressPosition = _pointer.Position;
    _pointer.Dragging = false;
    _pressed = Weak(NearestWith<IPressHandler>(hit));
    _dragged = Weak(NearestWith<IDragHandler>(hit));
    Tell(_pressed.Get(), &IPressHandler::OnPointerDown, _pointer);
}

void InputRouter::Move() {
    if (!_dragged) return;
    if (!_pointer.Dragging) {
        const Vec2 travel = _pointer.Position - _pointer.PressPosition;
        // A travel of (6, 8) gives 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and waits.
        if (travel.SquaredLength() < DragThresholdPixels * DragThresholdPixels) return;
        _pointer.Dragging = true;
        Tell(_dragged.Get(), &IDragHandler::OnBeginDrag, _pointer);
    }
    Tell(_dragged.Get(), &IDragHandler::OnDrag, _pointer);
}

void InputRouter::Release() {
    _down = false;
    // Settled before OnPointerUp, whose handler may change what lies under the finger. When
    // neither end has a handler both sides are null, and Tell ignores the click.
    const bool click =
        !_pointer.Dragging && NearestWith<IPressHandler>(HitTest(_pointer.Position)) == _pressed.Get();
    Tell(_pressed.Get(), &IPressHandler::OnPointerUp, _pointer);
    if (click) Tell(_pressed.Get(), &IPressHandler::OnClick, _pointer);
    if (_pointer.Dragging) Tell(_dragged.Get(), &IDragHandler::OnEndDrag, _pointer);
}

void InputRouter::Scroll(const InputEvent& event) const {
    Tell(NearestWith<IScrollHandler>(HitTest(event.Position)), &IScrollHandler::OnScroll,
         {.Position = event.Position, .Delta = event.Scroll});
}

void InputRouter::OfferKey(const InputEvent& event) {
    const auto handlers = _world.AllLive<IKeyHandler>();
    bool taken = false;
    for (const bool sheets : {true, false}) {
        for (IKeyHandler* handler : handlers) {
            const bool onSheet = dynamic_cast<Component&>(*handler).Owner().IsOnSheet();
            if (!taken && onSheet == sheets) Guarded([&] { taken = handler->OnKey(event); });
        }
    }
    if (event.What == Kind::Back && !taken) _backPressed = true;
}

}  // namespace vellmora
