/*
 * Fades the curtain out once its minimum time has passed and hiding was asked for, then
 * deactivates it and releases unused assets.
 */
#include "core/startup/ScreenLoader.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"

namespace vellmora {

void ScreenLoader::Update() {
    constexpr float FadeSeconds = 0.2f;
    _timer -= Time::DeltaTime();
    // The timer is tested first, so an early request stays set until the time is up. The exchange
    // then clears it, so that later frames do not start the fade again.
    if (_timer >= 0 || !std::exchange(_needHide, false)) return;
    Tween::Fade(Owner(), 0, FadeSeconds).OnComplete([this] {
        Owner().SetActive(false);
        Engine::Current().Library().ReleaseUnused();
    });
}

}  // namespace vellmora
