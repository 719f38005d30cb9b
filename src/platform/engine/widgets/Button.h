#pragma once

#include "platform/base/ListenerList.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Makes its object pressable: it sinks under the finger and tells of clicks.
class Button final : public Component, public IPressHandler {
public:
    static constexpr float PressedScale = 0.93f;

    bool Interactable = true;
    ListenerList<> Clicked;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
};

}  // namespace vellmora
