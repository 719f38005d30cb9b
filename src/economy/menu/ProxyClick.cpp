/*
 * Sends a click when a press is released without having turned into a drag, and draws the sinking
 * object pressed until then.
 */
#include "economy/menu/ProxyClick.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"

namespace vellmora {

void ProxyClick::OnPointerDown(const PointerEvent& /*event*/) {
    SetDown(true);
}

void ProxyClick::OnPointerUp(const PointerEvent& event) {
    // Taken before SetDown clears the flag; a press already cancelled by Update or OnDisable gives
    // no click.
    const bool click = _down && !event.Dragging;
    SetDown(false);
    if (click) ProxyClickStream.Send();
}

void ProxyClick::Update() {
    if (_down && Engine::Current().Input().IsDragging()) SetDown(false);
}

void ProxyClick::SetDown(bool down) {
    _down = down;
    if (_sinking != nullptr) _sinking->DrawScale = down ? Button::PressedScale : 1;
}

}  // namespace vellmora
