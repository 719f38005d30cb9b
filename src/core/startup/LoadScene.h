#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

struct RemoteConfigTask;

/// Holds the loading scene until remote configuration has answered, or has had its time.
class LoadScene final : public Component {
private:
    void Awake() override;
    void Update() override;

    std::shared_ptr<const RemoteConfigTask> _remoteControlTask;
    float _timer = 0;
};

}  // namespace vellmora
