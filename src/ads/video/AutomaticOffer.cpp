/*
 * Waits until a video is due and the player is idle, opens the offer's window and starts the video
 * once it is accepted. Process decides when to ask, and Offer carries out one round. They share
 * the offer time, which each round moves on so that the loop does not ask again at once. The
 * answer comes back through IsNeedShow, which ShowAdWindowState sets on acceptance.
 */
#include "ads/video/AutomaticOffer.h"

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "ads/video/ShowAdWindowState.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/Logic.h"
#include "economy/logic/QuietScreen.h"
#include "economy/safe/SafeController.h"
#include "economy/states/GameState.h"
#include "events/ChoiceEventsController.h"
#include "flow/startup/BootstrapState.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

bool IsPlayerAtLeisure() {
    return IsOnMainScreen() && !TheFsm().CurrentState->BlockingAds() &&
           TheEvents().TimeWithoutTap.Value() >= TheGd().BasicAdsInfo.NonTapTime &&
           !IsJackpotOrGunRunning() && !ChoiceEventsController::IsEventActive();
}

/// The offer gives way to every other window that opens by itself.
bool IsAnotherWindowWaiting() {
    return SafeController::Instance->DeferredShowIsActive() || Context::Current().Logic.TryOpenBoosterX3() ||
           TheData().WaitingStartPrestigeTutorial.Value() || TheData().WaitingShowEventWindow.Value() ||
           *GameState::RateUsStatus == RateUsStatus::WaitForSomeTime;
}

bool IsScreenFree() {
    // The player is checked first, so TryOpenBoosterX3 is not called here while the player is
    // busy.
    return IsPlayerAtLeisure() && !IsAnotherWindowWaiting();
}

}  // namespace

Routine AutomaticOffer::Process() {
    const int firstCooldown = TheGd().BasicAdsInfo.FirstRewardCooldown;
    if (TheFsm().CurrentState->Is<BootstrapState>() && !TheData().TutorialComplited.Value()) {
        co_await WaitWhile([] { return TheFsm().CurrentState->Is<BootstrapState>(); });
        // Counted from the end of the startup state, so the time spent in it does not use up the
        // cooldown.
        PutOff(firstCooldown);
        co_await WaitUntil([&] {
            // This first offer asks for a whole first cooldown without ads, where the loop below
            // asks for the gap after an interstitial.
            return IsVideoDue() && Iron::Instance->TimeWithoutAds() >= firstCooldown && IsScreenFree();
        });
        co_await Offer(false);
    } else {
        PutOff(firstCooldown);
    }
    while (true) {
        // All conditions must hold at the same moment. The loop then awaits the whole round, so
        // two offers never overlap.
        co_await WaitUntil([this] { return IsVideoDue() && IsClearOfInterstitials() && IsScreenFree(); });
        co_await Offer(true);
    }
}

Routine AutomaticOffer::Offer(bool inLoop) {
    // Cleared before the window opens, since a value left true by an earlier video would end the
    // wait below at once.
    _ads.IsNeedShow = false;
    TheFsm().CurrentState->GoTo<ShowAdWindowState>();
    co_await WaitUntil([this] { return IsOnMainScreen() || _ads.IsNeedShow; });

    const BasicAdsInfo& info = TheGd().BasicAdsInfo;
    // Done before the answer is looked at, so a refusal starts a cooldown too. With a cooldown of
    // 120, the next offer is due 120 seconds from now at the earliest.
    PutOff(_ads.DoubleReward ? info.BannerX2ValuteCooldown : info.RealRewardCooldown);
    if (IsOnMainScreen()) co_return;

    // The player answers a while after the gate let the offer open, so the loop asks again whether the
    // cooldown runs.
    const bool starts = !inLoop || _ads.IsRewardAvailableForWatch();
    if (starts) {
        if (inLoop) Log::Trace("Video starting");
        _ads.ShowAdvertise(_ads.DoubleReward ? AdRewardEventType::X2Valute : AdRewardEventType::BannerValute);
        _ads.BannerAd = _ads.WaitRewardWindowShowed;
    }
    // The offer's window has gone, so without a video nobody else would lead the player back.
    if (!starts || !_ads.BannerAd) TheFsm().ReturnToMain();
}

bool AutomaticOffer::IsVideoDue() const {
    return _offerTime <= Time::Now() && _ads.IsRewardAvailableForWatch() && !Iron::Instance->AdOn &&
           Iron::Instance->RewardAvailable.Value();
}

bool AutomaticOffer::IsClearOfInterstitials() const {
    return Iron::Instance->TimeFromLastInterstatial() >=
           TheGd().BasicAdsInfo.TimeBetweenInterstitialAndReward;
}

void AutomaticOffer::PutOff(int seconds) {
    _offerTime = Time::Now().AddSeconds(seconds);
}

}  // namespace vellmora
