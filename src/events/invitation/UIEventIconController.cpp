/*
 * Drives the event icon on the main screen: a click enters the invitation state, and each update
 * greys the icon and shows the countdown while the cooldown runs. The icon's visibility is first
 * set from the prestige tutorial's completion, and Enable can change it later.
 */
#include "events/invitation/UIEventIconController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "events/invitation/EventCooldown.h"
#include "events/invitation/ShowEventWindowState.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

UIEventIconController::UIEventIconController(const Widgets& widgets) : _ui(widgets) {
    OnClickWithSound(widgets.Button, [] { TheFsm().CurrentState->GoTo<ShowEventWindowState>(false); });
}

void UIEventIconController::Enable(bool state) {
    Utils::SetActiveSafe(Instance, state);
}

void UIEventIconController::Start() {
    Enable(TheData().TutorialPrestigeCompleted.Value());
}

void UIEventIconController::Update() {
    const bool cooling = EventCooldown::IsRunning();
    Utils::SetActiveSafe(_ui.TimerPlace, cooling);
    _ui.Icon.Grey = cooling;
    // The countdown is written only while time is left, as the difference would be negative
    // afterwards.
    if (cooling) _ui.Time.SetValue(EventCooldown::Countdown());
}

}  // namespace vellmora
