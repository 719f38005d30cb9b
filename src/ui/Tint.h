#pragma once

#include "platform/base/ListenerList.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The one dimming overlay behind modal windows. Windows use it through `ModalFrame`.
class Tint final : public Component, public IPressHandler {
public:
    /// How long a window that waits for the overlay waits.
    static constexpr float SettleSeconds = 0.25f;

    /// Fades in right behind the window, which is one of its siblings. A tap on it runs the callback, if any.
    void Show(const Object& window, Action callback, float alpha);
    void Hide();
    /// Leaves the overlay alone when another window has taken it meanwhile.
    void HideBehind(const Object& window);

    void OnClick(const PointerEvent& event) override;

private:
    void Awake() override;

    const Object* _window = nullptr;
    Action _callback;
};

}  // namespace vellmora
