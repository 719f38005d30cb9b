/*
 * Shifts and stretches objects while the banner is shown. Awake notes the original place and size
 * and enters the object in a shared list, through which Resize reaches them all.
 */
#include "economy/bars/ResizerFromBanner.h"

#include "platform/engine/scene/Object.h"

namespace vellmora {

ResizerFromBanner::ResizerFromBanner(Change change) : _change(change) {}

ResizerFromBanner::~ResizerFromBanner() {
    std::erase(_objects, this);
}

void ResizerFromBanner::Awake() {
    _objects.push_back(this);
    _defaultValuePosition = Owner().Position.Y;
    _defaultValueSize = Owner().Size.Y;
    // Catches up with a banner that was shown before this object woke.
    Apply();
}

void ResizerFromBanner::Resize(bool state) {
    if (std::exchange(*_newState, state) == state) return;
    for (const ResizerFromBanner* object : _objects) object->Apply();
}

void ResizerFromBanner::Apply() const {
    // Works from the saved values, so repeated calls do not add up.
    const Change change = *_newState ? _change : Change{};
    Owner().Position.Y = _defaultValuePosition + change.Y;
    Owner().Size.Y = _defaultValueSize + change.Height;
}

}  // namespace vellmora
