#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The hand that shows a new player how to swipe.
class HandView final : public SceneSingleton<HandView> {
public:
    void Show();
    /// Fades it out and destroys it: it is shown once.
    void Hide();

private:
    void Awake() override;
};

}  // namespace vellmora
