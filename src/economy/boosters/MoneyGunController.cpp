#include "economy/boosters/MoneyGunController.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

namespace {

constexpr double EnterSeconds = 0.3;
constexpr double ExitSeconds = 1.3;

}  // namespace

void MoneyGunController::Awake() {
    Owner().SetActive(false);
}

Routine MoneyGunController::Show() {
    _wanted = true;
    // Switching it off first starts the animation over for a gun that is still leaving.
    Owner().SetActive(false);
    Owner().SetActive(true);
    co_await WaitSeconds(EnterSeconds);
}

Routine MoneyGunController::Hide() {
    _wanted = false;
    _animator.SetTrigger(AnimatorId("exit"));
    co_await WaitSeconds(ExitSeconds);
    if (!_wanted) Owner().SetActive(false);
}

}  // namespace vellmora
