/*
 * Lets the player keep a booster run's earnings or watch a video to add twice as much again. Show
 * resets the widgets, opens the frame and starts the delayed appearance of the x1 button. Both
 * choices end in Hide, the x3 one only after a rewarded video; without a video, a message box
 * opens over the window and the offer stays. Close then returns to the main state if the booster
 * state is still current, and ends the wait that keeps Show running in the tutorial.
 */
#include "ads/boosters/BoosterX3Window.h"

#include "ads/AdsController.h"
#include "ads/boosters/BoosterX3State.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "core/input/Events.h"
#include "flow/startup/BootstrapState.h"
#include "platform/base/Log.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "services/analytics/Loco.h"
#include "ui/Clicks.h"
#include "ui/Tint.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

/// The player has the sum once already.
constexpr double VideoAddsTimes = 2;
constexpr float RevealDelay = 3;
constexpr float RevealSeconds = 0.5f;
constexpr float PopupSeconds = 0.2f;
constexpr float PopupShade = 0.5f;

}  // namespace

BoosterX3Window::BoosterX3Window(const Widgets& widgets)
    : _ui(widgets), _frame(widgets.Window, {.OpenWait = 0.4f + Tint::SettleSeconds}) {
    OnClickWithSound(_ui.GetX1, [this] { TakeX1(); });
    OnClickWithSound(_ui.GetX3, [this] { TryStartAd(); });
    OnClickWithSound(_ui.PopupOK, [this] { SetPopupShown(false); });
}

Routine BoosterX3Window::Show(double money, bool inTutor) {
    _money = money;
    _inTutor = inTutor;
    _ui.Description.SetValue(Localize("BoosterModifier", Utils::ShortStringCeiling(money)));
    // A move left over from an earlier showing would pull the button away from the centre position
    // set next.
    Tween::Kill(_ui.GetX3.Owner());
    _ui.GetX3.Owner().Position = _ui.X3CenterPosition;
    _ui.GetX1.Owner().SetActive(false);
    _ui.GetX1.Interactable = false;
    _ui.PopupBack.Owner().SetActive(false);
    _ui.PopupBack.Tint.A = 0;
    _ui.Popup.SetScale(0);
    SetButtonState(false);

    co_await _frame.Open();
    // The window may have been closed while it was opening, and the x1 button must not appear
    // then.
    if (_frame.IsOpen()) _reveal = StartRoutine(ButtonDeferredShow());
    while (_inTutor) co_await NextFrame();
}

// Measured from its start, the x3 button moves from 3 to 3.5 seconds, and x1 fades in from 3.25 to
// 3.75 and accepts clicks after that. Waiting for half of RevealSeconds makes the two animations
// overlap.
Routine BoosterX3Window::ButtonDeferredShow() {
    co_await WaitSeconds(RevealDelay);
    Tween::Move(_ui.GetX3.Owner(), _ui.X3Position, RevealSeconds);
    co_await WaitSeconds(RevealSeconds / 2);
    Object& x1 = _ui.GetX1.Owner();
    x1.Alpha = 0;
    x1.SetActive(true);
    Tween::Fade(x1, 1, RevealSeconds);
    co_await WaitSeconds(RevealSeconds);
    _ui.GetX1.Interactable = true;
    Log::Trace("The booster window waits for a choice");
}

void BoosterX3Window::TakeX1() {
    // While a video is showing, its result decides the outcome, so declining is ignored.
    if (_request.IsShowing()) return;
    // No interstitial is offered in the bootstrap state, where the tutorial uses this window.
    // Elsewhere one may start before the window closes, which is why Close checks the current
    // state.
    if (!TheFsm().CurrentState->Is<BootstrapState>()) Context::Current().Ads.ShowInterOnAndroid();
    Hide();
}

void BoosterX3Window::TryStartAd() {
    _request.Start({.Purpose = AdRewardEventType::BoosterX3,
                    .OnWaiting = [this](bool waiting) { SetButtonState(waiting); },
                    .OnNoVideo = [this](NoVideo why) { ShowPopup(why); },
                    .OnResult =
                        [this](bool rewarded) {
                            if (rewarded) Pay();
                        }});
}

// For earnings of 100 this adds 2 * 100 = 200, which makes 300 together with the sum already paid.
void BoosterX3Window::Pay() {
    const double bonus = VideoAddsTimes * _money;
    TheData().Money.Add(bonus);
    TheData().Money.ForceSetSave();
    TheLoco().SessionRevenue("adv x3 booster", bonus);
    Hide();
}

void BoosterX3Window::SetButtonState(bool loading) {
    _ui.GetX3.Interactable = !loading;
    _ui.LoadBar.SetActive(loading);
    _ui.X3Plate.Grey = loading;
    _ui.X3Icon.Grey = loading;
}

void BoosterX3Window::ShowPopup(NoVideo why) {
    _ui.PopupHeader.SetValue(NoVideoTitle(why));
    _ui.PopupDescription.SetValue(NoVideoInfo(why));
    SetPopupShown(true);
}

void BoosterX3Window::SetPopupShown(bool shown) {
    Object& back = _ui.PopupBack.Owner();
    // The backdrop must be active for either fade to be seen. On hiding, it is switched off only
    // when the fade has ended.
    back.SetActive(true);
    Tween::Scale(_ui.Popup, shown ? 1.0f : 0.0f, PopupSeconds);
    Tween::Fade(_ui.PopupBack, shown ? PopupShade : 0, PopupSeconds).OnComplete([&back, shown] {
        back.SetActive(shown);
    });
}

void BoosterX3Window::Hide() {
    // A repeated call finds the frame closed and stops, so the closing routine is not started
    // twice.
    if (!_frame.IsOpen()) return;
    Log::Trace("The booster window is closed");
    // Without this the x1 button could still appear and become clickable in a window that is
    // closing.
    _reveal.Stop();
    _request.Cancel();
    TheCoroutines().Execute(Close());
}

Routine BoosterX3Window::Close() {
    co_await _frame.CloseAndWait();
    TheEvents().ResetTimeWithout();
    // Cleared after the closing wait, since this lets the loop in Show finish.
    _inTutor = false;
    // Neither the tutorial nor what follows an interstitial may be cut short.
    if (TheFsm().CurrentState->Is<BoosterX3State>()) TheFsm().ReturnToMain();
}

}  // namespace vellmora
