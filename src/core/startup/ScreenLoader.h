#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The curtain that covers the main scene's first frames.
class ScreenLoader final : public SceneSingleton<ScreenLoader> {
public:
    /// It stays for half a second at least.
    void Hide() { _needHide = IsLive(); }

private:
    void Update() override;

    bool _needHide = false;
    float _timer = 0.5f;
};

}  // namespace vellmora
