/*
 * Keeps one overlay right behind the window that last asked for it, and remembers that window so
 * that an earlier one cannot hide it.
 */
#include "ui/Tint.h"

#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void Tint::Awake() {
    Owner().Alpha = 0;
    Owner().SetActive(false);
}

void Tint::Show(const Object& window, Action callback, float alpha) {
    _window = &window;
    _callback = std::move(callback);
    // Going last first makes the index come out right. With the overlay at 0 and the window at 3,
    // the window moves to 2; the overlay then takes 2 and pushes the window to 3, in front.
    Owner().SetAsLastSibling();
    Owner().SetSiblingIndex(window.SiblingIndex());
    Owner().SetActive(true);
    Tween::Fade(Owner(), alpha, FadeSeconds);
}

void Tint::Hide() {
    _window = nullptr;
    _callback = nullptr;
    Owner().SetAsFirstSibling();
    Tween::Fade(Owner(), 0, FadeSeconds).OnComplete([this] { Owner().SetActive(false); });
}

void Tint::HideBehind(const Object& window) {
    if (_window == &window) Hide();
}

void Tint::OnClick(const PointerEvent& /*event*/) {
    // A copy, since the callback usually hides the overlay.
    if (const Action callback = _callback) callback();
}

}  // namespace vellmora
