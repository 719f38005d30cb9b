/*
 * Scales the owner down while it is pressed and passes clicks on to `Clicked`.
 */
#include "platform/engine/widgets/Button.h"

#include "platform/engine/scene/Object.h"

namespace vellmora {

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (Interactable) Owner().DrawScale = PressedScale;
}

// Does not ask `Interactable`, so a button made inert mid-press still grows back.
void Button::OnPointerUp(const PointerEvent& /*event*/) {
    Owner().DrawScale = 1;
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (Interactable) Clicked.Invoke();
}

void Button::OnDisable() {
    Owner().DrawScale = 1;
}

}  // namespace vellmora
