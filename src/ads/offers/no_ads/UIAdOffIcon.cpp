#include "ads/offers/no_ads/UIAdOffIcon.h"

#include "ads/offers/Countdowns.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

UIAdOffIcon::UIAdOffIcon(Widgets widgets) : _widgets(widgets) {
    widgets.Root.SetActive(false);
    widgets.Icon.Clicked.Add([this] { OnClickAction(); });
}

void UIAdOffIcon::ShowIcon(DateTime endTime) {
    _widgets.Root.SetActive(true);
    _timerCoro.Stop();
    _timerCoro = StartRoutine(UpdateTime(endTime));
}

void UIAdOffIcon::HideIcon() {
    _timerCoro.Stop();
    _widgets.Root.SetActive(false);
}

Routine UIAdOffIcon::UpdateTime(DateTime endTime) {
    while (endTime > Time::Now()) {
        _widgets.Timer.SetValue(HoursAndMinutesText(endTime - Time::Now()));
        co_await WaitSeconds(CountdownStep);
    }
    OnTimerEndAction();
}

}  // namespace vellmora
