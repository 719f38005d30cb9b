#pragma once

#include <functional>
#include <memory>

#include "ads/AdRewardEventType.h"
#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Timer.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class AutomaticOffer;

/// The full-screen ads of one run. A rewarded video takes the money path, which has a cooldown and pays
/// through the reward window, or the independent path, whose caller applies its own reward.
class AdsController {
public:
    static inline AdsController* Instance = nullptr;

    AdsController();
    ~AdsController();

    /// The next automatic offer is the doubled one.
    bool DoubleReward = false;
    /// The money video came from the automatic offer.
    bool BannerAd = false;
    /// A money video runs, or its reward window is still open.
    bool WaitRewardWindowShowed = false;
    /// An interstitial runs, or what follows it is not over.
    bool WaitInterstitialShowed = false;
    /// The player has asked for the money video.
    bool IsNeedShow = false;

    /// What one money video pays.
    double RewardValue() const;
    /// False from the start of a money video to the end of its cooldown, and while the cooldown's timer runs.
    bool IsRewardAvailableForWatch() const { return _isRewardAvailableForWatch && !_adTimer.IsRunning(); }
    /// The cooldown.
    Timer& AdTimer() { return _adTimer; }

    /// Once per run: restores the cooldown and starts offering videos to an idle player.
    void Activate();

    /// The money path. Does nothing without internet or during the cooldown.
    void ShowAdvertise(AdRewardEventType type);
    /// Checks nothing and reports nothing: go through `VideoRequest`.
    void ShowIndependentRewardAds(std::function<void(bool rewarded)> callback);
    /// The automatic offer was declined.
    void ChangeRewardBannerOnClose();
    bool RewardReadyForEvent() const;

    /// An interstitial that Pelkin may comment on, if one is due.
    void ShowInterOnAndroid();
    bool InterReadyForEvent() const;
    void ShowInterstatialAdvertise(bool needShowPelkin);

private:
    /// The result of the one rewarded video on screen.
    struct RewardEventsInvokeContainer {
        bool Pending = false;
        bool Reward = false;
        std::function<void(bool)> Callback;
        ConnectionCollector Handlers;
    };

    /// The one show of both paths; only the independent one traces the hidden video.
    void ShowRewardedVideo(bool independent, std::function<void(bool)> callback);
    Routine DeferredRewardAdsEvents();
    void HandleVideoClose(bool reward);
    Routine AdsWaiting();
    void HandleInterstitialClose(bool wasShown);
    void HandleInterstatialWatch(bool counts);

    bool _isRewardAvailableForWatch = true;
    bool _needShowPelkin = false;
    Timer _adTimer;
    RewardEventsInvokeContainer _rewardEvents;
    ConnectionCollector _interstitialHandlers;
    std::unique_ptr<AutomaticOffer> _offer;
};

}  // namespace vellmora
