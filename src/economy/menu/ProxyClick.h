#pragma once

#include "core/reactive/Stream.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Tells a click on its object, or on anything below it, from the start of a scroll.
class ProxyClick final : public Component, public IPressHandler {
public:
    /// `sinking` is drawn pressed for as long as the touch may still become a click.
    explicit ProxyClick(Object* sinking = nullptr) : _sinking(sinking) {}

    EmptyStream ProxyClickStream;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Update() override;
    void OnDisable() override { SetDown(false); }
    void SetDown(bool down);

    Object* _sinking;
    bool _down = false;
};

}  // namespace vellmora
