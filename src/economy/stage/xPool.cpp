/*
 * Keeps a pool of pop-ups by name and flies one of them for each `Show`. `Awake` hides the
 * children and files them as free; `Show` takes one out, and its tween's completion puts it back.
 */
#include "economy/stage/xPool.h"

#include "platform/engine/Random.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

namespace {

/// A pop-up darts up, lingers to be read, and darts away.
constexpr float DartSeconds = 0.4f;
constexpr float LingerSeconds = 0.5f;
// 2 * 0.4 + 0.5 = 1.3 seconds.
constexpr float LifeSeconds = 2 * DartSeconds + LingerSeconds;
constexpr float DartSpeed = 1.5f;
constexpr float LingerSpeed = 0.6f;
constexpr float FadeSeconds = 0.15f;
constexpr float LowestStart = -3.35f;
constexpr float HighestStart = 2.5f;
/// The share of the screen's width that lies between the side buttons.
constexpr float FreeWidth = 0.6f;

float RiseAfter(float seconds) {
    const float lingered = std::clamp(seconds - DartSeconds, 0.0f, LingerSeconds);
    return (seconds - lingered) * DartSpeed + lingered * LingerSpeed;
}

Tween& Float(Object& popup) {
    const float reach = popup.Root().LocalRect().Max.X * FreeWidth;
    const Vec2 start{Random().Range(-reach, reach), Random().Range(LowestStart, HighestStart)};
    const float scale = Random().Range(0.8f, 0.95f);
    const auto rise = [&popup, start, scale](float t) {
        const float seconds = t * LifeSeconds;
        popup.Position = start + Vec2{0, RiseAfter(seconds)};
        popup.SetScale(scale * Eased(Ease::OutBack, std::min(seconds / FadeSeconds, 1.0f)));
        // Stays at 1 until the last 0.15 s, then falls to 0.
        popup.Alpha = std::min((LifeSeconds - seconds) / FadeSeconds, 1.0f);
    };
    // Places the pop-up before the tween's first step, or it could appear where its last flight
    // ended.
    rise(0);
    return Tween::Custom(popup, LifeSeconds, rise).SetEase(Ease::Linear);
}

}  // namespace

void xPool::Awake() {
    for (const auto& popup : Owner().Children()) {
        popup->SetActive(false);
        _poolItems[popup->Name].push_back(popup.get());
    }
}

void xPool::Show(const std::string& id) {
    if (Instance == nullptr) return;
    // An unknown name adds an empty list. The callback below may keep this reference, because a
    // `std::map` does not move its values when it grows.
    std::vector<Object*>& free = Instance->_poolItems[id];
    if (free.empty()) return;
    Object& popup = *free.back();
    free.pop_back();
    popup.SetActive(true);
    Float(popup).OnComplete([&free, &popup] {
        popup.SetActive(false);
        free.push_back(&popup);
    });
}

}  // namespace vellmora
