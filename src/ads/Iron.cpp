/*
 * Tracks whether full-screen ads are loaded and on screen, and how much time has passed since the
 * last ones. Service events and a poll about once a second both feed the availability cells, so a
 * missed event is made good by the next poll. ShowRewarded and ShowInterstitial go through
 * BeginAd, which covers the screen and mutes the sound, and the Hidden or DisplayFailed event
 * undoes this through EndAd. Update advances both clocks while no ad is on; a video resets one of
 * them, an interstitial both.
 */
#include "ads/Iron.h"

#include <algorithm>
#include <utility>

#include "ads/AdMediation.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/online/AdService.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"
#include "ui/ControllerBlackScreen.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float PollSeconds = 1;

void CountAdStarted() {
    TheData().AdsStarted.Add(1);
    TheData().AdsStarted.ForceSetSave();
}

}  // namespace

void Iron::Start() {
    // For a player who has made a purchase, the interstitial clock starts at the full interval
    // instead of zero, as if the last interstitial were already that long ago.
    if (TheData().FirstInappPurchased.Value())
        _timeFromLastInterstatial = TheGd().BasicAdsInfo.TimeBetweenInterstitialAndReward;
    ListenToRewarded();
    ListenToInterstitials();
}

void Iron::ListenToRewarded() {
    FullScreenAdEvents& video = Online<AdService>().Rewarded;
    _connections += ActionDisposable(video.Loaded.Add([this] {
        RewardAvailable.SetValue(true);
        TheLoco().AdsReward("ready", AdRewardEventType::None);
    }));
    _connections += ActionDisposable(
        video.LoadFailed.Add([] { TheLoco().AdsReward("ready failed", AdRewardEventType::None); }));
    _connections += ActionDisposable(video.Displayed.Add([this] {
        ResetTimeWithoutAds();
        TheLoco().AdsReward("started", RewardType);
        CountAdStarted();
    }));
    _connections += ActionDisposable(video.DisplayFailed.Add([this] {
        EndAd();
        TheLoco().AdsReward("failed", AdRewardEventType::None);
    }));
    _connections +=
        ActionDisposable(video.Clicked.Add([this] { TheLoco().AdsReward("clicked", RewardType); }));
    // The clock was reset when the video was displayed too; resetting it here counts the time
    // without ads from the end of the video.
    _connections += ActionDisposable(video.Hidden.Add([this] {
        EndAd();
        ResetTimeWithoutAds();
    }));
}

void Iron::ListenToInterstitials() {
    FullScreenAdEvents& ad = Online<AdService>().Interstitial;
    _connections += ActionDisposable(ad.Loaded.Add([this] {
        InterstitialAvailable.SetValue(true);
        TheLoco().AdsInter("ready");
    }));
    // A failed load says nothing about the ad that may be on screen meanwhile.
    _connections += ActionDisposable(ad.LoadFailed.Add([this] {
        InterstitialAvailable.SetValue(false);
        TheLoco().AdsInter("ready failed");
    }));
    _connections += ActionDisposable(ad.Displayed.Add([this] {
        ResetBothTimes();
        TheLoco().AdsInter("started");
        CountAdStarted();
    }));
    // No clock is touched here, since ShowInterstitial has already reset both.
    _connections += ActionDisposable(ad.DisplayFailed.Add([this] {
        EndAd();
        TheLoco().AdsInter("failed");
    }));
    _connections += ActionDisposable(ad.Clicked.Add([] { TheLoco().AdsInter("clicked"); }));
    _connections += ActionDisposable(ad.Hidden.Add([this] {
        EndAd();
        ResetBothTimes();
        FirstInterstitialShown = true;
        TheLoco().AdsInter("closed");
        TheLoco().SendLastAdRevenueBackend();
    }));
}

void Iron::Update() {
    // During an ad both clocks stand still, and the player's idle time is held at zero because no
    // input can be expected.
    if (AdOn) {
        TheEvents().ResetTimeWithout();
    } else {
        AddTime(Time::DeltaTime());
    }
    _sincePoll += Time::DeltaTime();
    // The counter starts at 10, so the first frame polls. After that a poll comes on the first
    // frame past one second.
    if (_sincePoll > PollSeconds) Poll();
}

void Iron::Poll() {
    _sincePoll = 0;
    // Without a network, even a loaded ad is reported as unavailable. The cells recover at a later
    // poll, once the network is back and the ad is ready.
    if (!Device().Network.IsReachable()) {
        InterstitialAvailable.SetValue(false);
        RewardAvailable.SetValue(false);
        return;
    }
    const AdMediation& mediation = *AdMediation::Instance;
    // An ad that is not ready is requested again at each poll, while its cell keeps its value. The
    // calls do nothing until mediation has been initialized.
    if (mediation.IsRewardReady()) {
        RewardAvailable.SetValue(true);
    } else {
        mediation.LoadReward();
    }
    if (mediation.IsInterReady()) {
        InterstitialAvailable.SetValue(true);
    } else {
        mediation.LoadInter();
    }
}

void Iron::OnPause(bool paused) {
    TheEvents().ResetTimeWithout();
    if (paused) {
        _pauseStart = Time::Now();
        return;
    }
    // Taking the start out of _pauseStart makes a resume without a pause add nothing. The lower
    // bound of zero keeps a clock set back during the pause from shortening the times.
    if (const auto start = std::exchange(_pauseStart, std::nullopt))
        AddTime(std::max(0.0, (Time::Now() - *start).TotalSeconds()));
    // This is how the cover of an offerwall goes.
    if (!AdOn) ControllerBlackScreen::SetActive(false);
}

void Iron::ShowRewarded() {
    TheLoco().AttributionRewardStarted();
    // AdOn is raised before the show. If a failure were reported during the call and AdOn were
    // raised afterwards, it would stay set with no ad on screen.
    BeginAd();
    Log::Trace("SHOW REWARDED VIDEO");
    AdMediation::Instance->ShowReward();
    ResetTimeWithoutAds();
    // The video is used up; the Loaded event or a poll that finds the next one ready sets this
    // again.
    RewardAvailable.SetValue(false);
}

void Iron::ShowInterstitial() {
    TheLoco().AttributionInterStarted();
    BeginAd();
    AdMediation::Instance->ShowInter();
    ResetBothTimes();
    InterstitialAvailable.SetValue(false);
}

void Iron::BeginAd() {
    AdOn = true;
    ControllerBlackScreen::SetActive(true);
    Sounder::ApplicationFocus(false);
}

// Undoes BeginAd, for an ad that was closed as well as for one that never appeared.
void Iron::EndAd() {
    AdOn = false;
    ControllerBlackScreen::SetActive(false);
    // An ad that failed to display never took the focus, so no focus notice will bring the sound back.
    Sounder::ApplicationFocus(Engine::Current().HasFocus());
}

void Iron::AddTime(double seconds) {
    _timeWithoutAds += seconds;
    _timeFromLastInterstatial += seconds;
}

void Iron::ResetBothTimes() {
    _timeWithoutAds = 0;
    _timeFromLastInterstatial = 0;
}

}  // namespace vellmora
