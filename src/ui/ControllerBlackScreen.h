#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The black cover that lies over the game, and over a choice event, while an ad or an offerwall is up.
class ControllerBlackScreen final : public SceneSingleton<ControllerBlackScreen> {
public:
    /// Does nothing outside the main scene.
    static void SetActive(bool state);

private:
    void Awake() override { SetActive(false); }
};

}  // namespace vellmora
