#include "ads/offers/no_ads/ControllerAdOffWindow.h"

#include "ads/offers/no_ads/ShowAdOffState.h"
#include "ads/offers/no_ads/UIAdOffIcon.h"
#include "ads/offers/no_ads/UIAdOffWindow.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/QuietScreen.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

constexpr double OfferHours = 24;

bool NotMadeYet() {
    return !TheData().AdOffOfferSave.Value() && TheData().AdOffOfferEndTime.Value() == DateTime::Min();
}

/// Two offers at a time are enough.
bool BothDiscountsRun() {
    return TheData().DiscountStarterX3.Value().Type != DiscountType::None &&
           TheData().DiscountPrestige.Value().Type != DiscountType::None;
}

bool PlayerIsIdle() {
    return IsOnMainScreen() && TheEvents().TimeWithoutTap.Value() >= TheGd().BasicAdsInfo.NonTapTime;
}

void SetDue(bool due) {
    TheData().NeedShowAdOff.SetValue(due);
    TheData().NeedShowAdOff.ForceSetSave();
}

}  // namespace

ControllerAdOffWindow::ControllerAdOffWindow(UIAdOffIcon& icon, UIAdOffWindow& window)
    : _icon(icon), _window(window) {
    icon.OnClickAction = [] {
        if (IsOnMainScreen()) TheFsm().CurrentState->GoTo<ShowAdOffState>(false);
    };
    icon.OnTimerEndAction = [this] { EndOffer(); };
    window.OnDeclined = [this] { StartLastDay(); };
    window.OnBought = [this] { EndOffer(); };
}

void ControllerAdOffWindow::MakeDue() {
    if (!NotMadeYet()) return;
    SetDue(true);
    Instance->CheckAndShow();
}

Routine ControllerAdOffWindow::Show(bool firstCleanOpening) {
    return _window.Show(firstCleanOpening ? std::nullopt
                                          : std::optional(TheData().AdOffOfferEndTime.Value()));
}

void ControllerAdOffWindow::Hide() {
    _window.Hide();
}

void ControllerAdOffWindow::Start() {
    if (!TheData().AdOffOfferSave.Value() && TheData().AdOffOfferEndTime.Value() > Time::Now()) ShowIcon();
    CheckAndShow();
}

void ControllerAdOffWindow::CheckAndShow() {
    if (!NotMadeYet() || !TheData().NeedShowAdOff.Value() || BothDiscountsRun()) return;
    if (TheData().FirstInappPurchased.Value()) {
        SetDue(false);
    } else if (!_idleWait.IsRunning()) {
        _idleWait = StartRoutine(ShowAdOffWindow());
    }
}

Routine ControllerAdOffWindow::ShowAdOffWindow() {
    co_await WaitUntil(PlayerIsIdle);
    if (BothDiscountsRun()) co_return;
    SetDue(false);
    if (!TheData().FirstInappPurchased.Value()) TheFsm().CurrentState->GoTo<ShowAdOffState>(true);
}

void ControllerAdOffWindow::StartLastDay() {
    if (!NotMadeYet()) return;
    TheData().AdOffOfferEndTime.SetValue(Time::Now().AddHours(OfferHours));
    TheData().AdOffOfferEndTime.ForceSetSave();
    ShowIcon();
}

void ControllerAdOffWindow::ShowIcon() {
    _collector += TheData().FirstInappPurchased.ListenUpdates([this](bool purchased) {
        if (purchased) EndOffer();
    });
    _icon.ShowIcon(TheData().AdOffOfferEndTime.Value());
}

void ControllerAdOffWindow::EndOffer() {
    TheData().AdOffOfferSave.SetValue(true);
    TheData().AdOffOfferSave.ForceSetSave();
    _collector.Dispose();
    _icon.HideIcon();
}

}  // namespace vellmora
