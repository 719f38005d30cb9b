/*
 * Shows a message by fading its object in, waiting and fading it out. `Show` sets the text and
 * restarts `Toast`, which does the timing.
 */
#include "ui/InfoView.h"

#include "core/data/Const.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

void InfoView::Awake() {
    Owner().Alpha = 0;
    Owner().SetActive(false);
}

void InfoView::Show(std::string message) {
    // What the player was told, beside what led to it.
    Log::Trace("The toast tells " + message);
    _widgets.InfoText.SetValue(std::move(message));
    Owner().SetActive(true);
    _widgets.Animator.SetTrigger(Const::AnimatorTriggerClick);
    // Without this the previous toast's wait would go on: a message shown 1.5 seconds after
    // another would begin to fade after half a second.
    StopAllRoutines();
    StartRoutine(Toast());
}

bool InfoView::IsActive() const {
    return Owner().IsActive();
}

Routine InfoView::Toast() {
    constexpr float FadeSeconds = 0.3f;
    constexpr float StaySeconds = 2;
    Tween::Fade(Owner(), 1, FadeSeconds);
    // The fade-in is not awaited, so its 0.3 seconds count towards these two.
    co_await WaitSeconds(StaySeconds);
    Tween::Fade(Owner(), 0, FadeSeconds).OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vellmora
