#pragma once

#include "platform/base/ListenerList.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Acts on the press, without waiting for the release.
class ClickHandler final : public Component, public IPressHandler {
public:
    explicit ClickHandler(Action onClick) : _onClick(std::move(onClick)) {}

    void OnPointerDown(const PointerEvent& /*event*/) override { _onClick(); }

private:
    Action _onClick;
};

}  // namespace vellmora
