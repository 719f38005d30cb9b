#pragma once

#include <optional>

#include "ads/AdRewardEventType.h"
#include "core/reactive/Cell.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/base/DateTime.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Ad timing: which ads are loaded, whether one is on screen, and how long ago the last one was. There is one
/// per process, kept across scenes and wipes.
class Iron final : public SceneSingleton<Iron> {
public:
    Cell<bool> RewardAvailable;
    Cell<bool> InterstitialAvailable;
    /// An interstitial has closed in this process.
    bool FirstInterstitialShown = false;
    /// A full-screen ad is on screen.
    bool AdOn = false;
    /// The purpose of the coming video, set by whoever asks for it.
    AdRewardEventType RewardType = AdRewardEventType::None;

    /// In seconds. Time away counts, time in an ad does not.
    double TimeWithoutAds() const { return _timeWithoutAds; }
    double TimeFromLastInterstatial() const { return _timeFromLastInterstatial; }
    void ResetTimeWithoutAds() { _timeWithoutAds = 0; }

    /// For `AdsController`, which has made the checks.
    void ShowRewarded();
    void ShowInterstitial();

private:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;

    void ListenToRewarded();
    void ListenToInterstitials();
    void Poll();
    void AddTime(double seconds);
    void ResetBothTimes();
    void BeginAd();
    void EndAd();

    double _timeWithoutAds = 0;
    double _timeFromLastInterstatial = 0;
    /// Overdue, so that the first frame polls.
    float _sincePoll = 10;
    std::optional<DateTime> _pauseStart;
    ConnectionCollector _connections;
};

}  // namespace vellmora
