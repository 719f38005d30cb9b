#pragma once

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;

/// The gun that is on screen while the money-gun booster fires.
class MoneyGunController final : public SceneSingleton<MoneyGunController> {
public:
    explicit MoneyGunController(Animator& animator) : _animator(animator) {}

    /// Ends when the gun is in place.
    Routine Show();
    /// Ends when the gun has left.
    Routine Hide();

private:
    void Awake() override;

    Animator& _animator;
    /// Tells a leaving gun that it has been called back.
    bool _wanted = false;
};

}  // namespace vellmora
