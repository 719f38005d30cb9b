#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// All there is to the wipe scene. With the main scene gone nothing can write any more, so it erases the
/// save, lets the run's controllers go and loads the main scene again.
class StartGame final : public Component {
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vellmora
