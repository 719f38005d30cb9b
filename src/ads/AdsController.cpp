/*
 * Runs the full-screen ads: rewarded videos on a money path and an independent path, and
 * interstitials. Both video paths meet in ShowRewardedVideo, which allows one video at a time,
 * gathers the service's events in _rewardEvents and delivers a single result through
 * DeferredRewardAdsEvents. The money path adds a cooldown whose end is kept in the save, so
 * Activate can resume it in the next run. Interstitials have their own handlers, and their close
 * leads to the choice event in progress or back to the state machine. Iron does the showing and
 * keeps the ad clocks.
 */
#include "ads/AdsController.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "ads/AdMediation.h"
#include "ads/Iron.h"
#include "ads/video/AutomaticOffer.h"
#include "ads/video/ShowRewardForVideo.h"
#include "ads/video/VideoRequest.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/prestige/PrestigeController.h"
#include "events/ChoiceEventsController.h"
#include "flow/states/HateAdsState.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/online/AdService.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

/// The service may tell of the reward a little after it has hidden the video.
constexpr int RewardGraceFrames = 5;
/// Pelkin grumbles when the counter, which starts at -1, stands at 0: after the 2nd, 5th, 8th interstitial.
constexpr int HateAdsPeriod = 3;

bool CheckInternet() {
    if (Device().Network.IsReachable()) return true;
    Log::Trace("NO INTERNET");
    return false;
}

}  // namespace

AdsController::AdsController()
    : _adTimer([this] { _isRewardAvailableForWatch = true; }),
      _offer(std::make_unique<AutomaticOffer>(*this)) {
    Instance = this;
}

AdsController::~AdsController() {
    // Another controller may have registered itself before this one is destroyed, and its
    // registration must stay.
    if (Instance == this) Instance = nullptr;
}

double AdsController::RewardValue() const {
    return TheData().BaseReward.Value() * TheGd().BasicAdsInfo.RewardAdsMoneyRatio;
}

void AdsController::Activate() {
    // A clock that was set back must not stretch the cooldown.
    const DateTime now = Time::Now();
    DbValue<DateTime>& end = TheData().WatchAdTimerEndTime;
    // With a cooldown of 60 seconds, a stored end 500 seconds ahead is cut to 60, while one 20
    // seconds ahead or already past is kept.
    end.SetValue(std::min(end.Value(), now.AddSeconds(TheGd().BasicAdsInfo.RewardCooldown)));
    end.ForceSetSave();

    // An expired end makes a video available at once; otherwise the timer runs for just the
    // remaining seconds and its callback sets the flag.
    _isRewardAvailableForWatch = Timer::CheckExpired(end.Value());
    if (!_isRewardAvailableForWatch)
        TheCoroutines().Execute(_adTimer.Run((end.Value() - now).TotalSeconds()));
    TheCoroutines().Execute(_offer->Process());
}

void AdsController::ShowAdvertise(AdRewardEventType type) {
    // The trigger is reported before the checks, so requests refused below are counted too.
    TheLoco().AdsReward("trigger", type);
    // Pending is tested here as well as in ShowRewardedVideo, because there a busy slot answers
    // false at once, and that answer would run HandleVideoClose and start a cooldown for a video
    // that never played.
    if (!CheckInternet() || !IsRewardAvailableForWatch() || _rewardEvents.Pending) return;

    _isRewardAvailableForWatch = false;
    WaitRewardWindowShowed = true;
    TheData().WaitingEndOfGetValuteFromAds.SetValue(true);
    ShowRewardedVideo(false, [this, type](bool reward) {
        Log::Trace(fmt::format("REWARDEVENTS CALLBACK REWARD: {}", LogFlag(reward)));
        HandleVideoClose(reward);
        ReportVideoResult(type, reward);
    });
}

void AdsController::ShowIndependentRewardAds(std::function<void(bool)> callback) {
    ShowRewardedVideo(true, std::move(callback));
}

void AdsController::ShowRewardedVideo(bool independent, std::function<void(bool)> callback) {
    // A request made during another video is answered false immediately and leaves the running
    // video's callback and handlers untouched.
    if (_rewardEvents.Pending) return callback(false);
    _rewardEvents.Pending = true;
    _rewardEvents.Callback = std::move(callback);

    AdService& service = Online<AdService>();
    const Action deliver = [this] { TheCoroutines().Execute(DeferredRewardAdsEvents()); };
    // The handlers are connected before the show, so an event raised during the ShowRewarded call
    // is not missed.
    _rewardEvents.Handlers += ActionDisposable(service.Rewarded.Hidden.Add([deliver, independent] {
        if (independent) Log::Trace("ADHIDDEN");
        deliver();
    }));
    _rewardEvents.Handlers += ActionDisposable(service.Rewarded.DisplayFailed.Add(deliver));
    _rewardEvents.Handlers += ActionDisposable(service.RewardEarned.Add([this](int amount) {
        // The service's reward is its amount alone, a record that cannot be invalid.
        Log::Trace(fmt::format("TEST RESULT REWARD: {}, AMOUNT: {}", LogFlag(true), amount));
        // The reward is only noted here. The callback learns of it after the video has been hidden
        // or has failed to display.
        _rewardEvents.Reward = true;
        TheLoco().SendLastAdRevenueBackend();
    }));
    Iron::Instance->ShowRewarded();
}

Routine AdsController::DeferredRewardAdsEvents() {
    co_await WaitFrames(RewardGraceFrames);
    // Every Hidden or DisplayFailed event starts this routine; the first to get here clears
    // Pending, and a later one for the same video stops.
    if (!std::exchange(_rewardEvents.Pending, false)) co_return;

    // The handlers stay connected during the wait above, so a reward that comes in those frames
    // still counts.
    _rewardEvents.Handlers.Dispose();
    const bool reward = std::exchange(_rewardEvents.Reward, false);
    Log::Trace(fmt::format("DEFERREDREWARD REWARD: {}", LogFlag(reward)));
    // The callback is moved out and the other fields are already reset when it runs, so it may
    // itself start another video.
    std::exchange(_rewardEvents.Callback, nullptr)(reward);
}

// With a reward, WaitRewardWindowShowed stays set for the reward window; without one, the offer's
// flags are cleared and the game returns to its main state. The cooldown starts in both cases.
void AdsController::HandleVideoClose(bool reward) {
    Log::Trace(fmt::format("VIDEO CLOSE REWARD: {}", LogFlag(reward)));
    if (reward) {
        Log::Trace("reward video get rerwarded");
        Log::Trace("give reward for ads");
        TheFsm().CurrentState->GoTo<ShowRewardForVideo>(RewardWindowType::Money);
    } else {
        TheData().WaitingEndOfGetValuteFromAds.SetValue(false);
        WaitRewardWindowShowed = false;
        // Or the next video, from wherever it comes, would pay for this doubled offer.
        BannerAd = false;
        Context::Current().Prestige.WaitingForPrestigeDiscountShowingAfterEvent = false;
        const StatePtr main = TheFsm().MainOrNewGame();
        main->GoTo(main);
    }
    TheCoroutines().Execute(AdsWaiting());
}

Routine AdsController::AdsWaiting() {
    Log::Trace("start waiting cd");
    const int cooldown = TheGd().BasicAdsInfo.RewardCooldown;
    TheData().WatchAdTimerStartTime.SetValue(Time::Now());
    TheData().WatchAdTimerEndTime.SetValue(Time::Now().AddSeconds(cooldown));
    // Or killing the game after a video would skip the cooldown.
    TheData().WatchAdTimerEndTime.ForceSetSave();
    co_await _adTimer.Run(cooldown);
    Log::Trace("ads available again");
}

void AdsController::ChangeRewardBannerOnClose() {
    BannerAd = false;
    DoubleReward = !DoubleReward;
}

bool AdsController::RewardReadyForEvent() const {
    return _offer->IsVideoDue() && _offer->IsClearOfInterstitials() &&
           Iron::Instance->FirstInterstitialShown && TheData().AdsAvailable.Value();
}

void AdsController::ShowInterOnAndroid() {
    if (InterReadyForEvent()) ShowInterstatialAdvertise(true);
}

bool AdsController::InterReadyForEvent() const {
    const BasicAdsInfo& info = TheGd().BasicAdsInfo;
    const Iron& iron = *Iron::Instance;
    // The poll notices a lost connection up to a second late, and a caller told "ready" waits for the close.
    return TheData().AdsAvailable.Value() && info.InterstitialAvailable &&
           iron.InterstitialAvailable.Value() && !iron.AdOn &&
           iron.TimeWithoutAds() >= info.InterstitialCooldown && Device().Network.IsReachable();
}

void AdsController::ShowInterstatialAdvertise(bool needShowPelkin) {
    _needShowPelkin = needShowPelkin;
    if (!CheckInternet()) return;

    FullScreenAdEvents& events = Online<AdService>().Interstitial;
    // Drops handlers left from an earlier interstitial whose close was never reported, or one
    // close would be handled twice.
    _interstitialHandlers.Dispose();
    _interstitialHandlers += ActionDisposable(events.Hidden.Add([this] { HandleInterstitialClose(true); }));
    _interstitialHandlers +=
        ActionDisposable(events.DisplayFailed.Add([this] { HandleInterstitialClose(false); }));
    // Set before the show, so that a failure reported during the call can clear it again.
    WaitInterstitialShowed = true;
    Iron::Instance->ShowInterstitial();
}

void AdsController::HandleInterstitialClose(bool wasShown) {
    if (wasShown) Log::Trace("Show closed ad2 ");
    _interstitialHandlers.Dispose();
    WaitInterstitialShowed = false;
    if (ChoiceEventsController::IsEventActive()) {
        ChoiceEventsController::Instance->InterstitialClosed();
    } else {
        HandleInterstatialWatch(wasShown && _needShowPelkin);
    }
    // The next interstitial is requested after a failed display as well as after a close.
    AdMediation::Instance->LoadInter();
}

void AdsController::HandleInterstatialWatch(bool counts) {
    TheEvents().ResetTimeWithout();
    // The idle time is reset for every interstitial handled here, but one that failed, or that was
    // shown without Pelkin, moves neither the counter nor the state.
    if (!counts || TheData().WaitingStartPrestigeTutorial.Value()) return;

    DbValue<int>& counter = TheData().HateAdsCounter;
    if (counter.Value() == 0) {
        // Until the player leaves the dialogue.
        WaitInterstitialShowed = true;
        TheFsm().CurrentState->GoTo<HateAdsState>();
    } else if (!TheFsm().CurrentState->IsMain()) {
        TheFsm().ReturnToMain();
    }
    // From -1 the counter goes 0, 1, 2 and back to 0, since 2 is not below HateAdsPeriod - 1. The
    // dialogue test above sees the value from before this step.
    counter.SetValue(counter.Value() < HateAdsPeriod - 1 ? counter.Value() + 1 : 0);
    counter.ForceSetSave();
}

}  // namespace vellmora
