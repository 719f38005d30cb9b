/*
 * Keeps the button's look in step with the cooldown, the network and a running video request, and
 * starts the video on a click. The timer's events lead the look through a cooldown, while Update
 * checks again at short intervals when the button is ready or blocked. Each change of look goes
 * through SetLook, so the stored look and the widgets agree. A click shows a loaded video at once,
 * or else starts a request that calls back into this class.
 */
#include "ads/video/UIWatchAdMainscreen.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "core/reactive/DispExt.h"
#include "economy/states/GameState.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float InternetCheckSeconds = 0.5f;

AdsController& Ads() {
    return Context::Current().Ads;
}

}  // namespace

void UIWatchAdMainscreen::Enable(bool state) {
    // Does nothing before the component exists, so callers need not check for it.
    if (state && Instance != nullptr) Instance->Refresh();
}

void UIWatchAdMainscreen::Start() {
    Timer& cooldown = Ads().AdTimer();
    _connections += cooldown.OnTimerRuns.Listen([this](const Timer::TimeInfo& time) {
        SetLook(Look::Cooldown);
        ShowTime(time);
    });
    _connections += cooldown.OnTimeChanged.Listen([this](const Timer::TimeInfo& time) { ShowTime(time); });
    _connections += cooldown.OnTimerEnded.Listen([this] {
        const bool ready = Iron::Instance->RewardAvailable.Value() && Device().Network.IsReachable();
        SetLook(ready ? Look::Ready : Look::Blocked);
    });
    _connections += DispExt::ListenClicks(_ui.Button, [this] { Click(); });
    _connections += TheData().BaseReward.Bind([this](const double&) {
        // The text comes from RewardValue and not from the value passed in; BaseReward only tells
        // when to work it out again.
        _ui.Reward.SetValue("+$" + Utils::ShortStringCeiling(Ads().RewardValue()));
    });
    // The cooldown may be running already, so the first look is worked out here and does not wait
    // for a timer event.
    Refresh();
}

void UIWatchAdMainscreen::Update() {
    // The timer's end leads out of Cooldown, and the request's callback out of Loading. A refresh
    // here during Loading would replace the spinner while the request still waits.
    if (_look == Look::Cooldown || _look == Look::Loading) return;
    _sinceInternetCheck += Time::DeltaTime();
    if (_sinceInternetCheck <= InternetCheckSeconds) return;
    // Subtracting keeps the overshoot for the next check: 0.52 seconds leave 0.02, where a reset
    // to zero would let the interval drift.
    _sinceInternetCheck -= InternetCheckSeconds;
    Refresh();
}

void UIWatchAdMainscreen::Refresh() {
    if (Ads().AdTimer().IsRunning()) {
        SetLook(Look::Cooldown);
        ShowTime(Ads().AdTimer().currTime);
    } else {
        // Ready promises only a network and no cooldown, not a loaded video. Click deals with that
        // case.
        SetLook(Device().Network.IsReachable() ? Look::Ready : Look::Blocked);
    }
}

void UIWatchAdMainscreen::SetLook(Look look) {
    _look = look;
    const bool ready = look == Look::Ready;
    _ui.Icon.Grey = !ready;
    _ui.Animator.SetBool(AnimatorId("wow"), ready);
    _ui.RewardPlate.SetActive(ready);
    _ui.TimerPlate.SetActive(look == Look::Cooldown);
    // Blocked shares the spinner with Loading, so the two look the same to the player, but only
    // Blocked is checked again by Update.
    _ui.Spinner.SetActive(look == Look::Loading || look == Look::Blocked);
}

void UIWatchAdMainscreen::ShowTime(const Timer::TimeInfo& time) {
    // Both parts are padded to two digits, so 1 minute and 5 seconds read "01:05".
    _ui.Timer.SetValue(fmt::format("{:02.0f}:{:02.0f}", time.minute, time.seconds));
}

void UIWatchAdMainscreen::Click() {
    // The button can also be reached during the tutorials, which a reward window would break off.
    if (_look != Look::Ready || !TheFsm().CurrentState->IsMain() || !Ads().IsRewardAvailableForWatch())
        return;
    if (Iron::Instance->RewardAvailable.Value()) return ShowAd();

    // No video is loaded yet. When the waiting ends the look is worked out afresh, since the
    // cooldown or the network may have changed meanwhile.
    _request.Start({.Purpose = AdRewardEventType::ButtonValute,
                    .WaitSeconds = TheGd().BasicAdsInfo.TimeForLoadReward,
                    .OnWaiting = [this](bool waiting) { waiting ? SetLook(Look::Loading) : Refresh(); },
                    .StillWanted = [] { return TheFsm().CurrentState->Is<GameState>(); },
                    .ShowInstead = [this] { ShowAd(); }});
}

void UIWatchAdMainscreen::ShowAd() {
    Iron::Instance->RewardType = AdRewardEventType::ButtonValute;
    Sounder::Play("purchase");
    // Raised before ShowAdvertise, the same order in which an accepted automatic offer reaches it.
    Ads().IsNeedShow = true;
    TheEvents().ResetTimeWithout();
    Ads().ShowAdvertise(AdRewardEventType::ButtonValute);
}

}  // namespace vellmora
