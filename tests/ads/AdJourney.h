#pragma once

#include <string>
#include <vector>

#include "harness/Journey.h"
#include "harness/Save.h"
#include "harness/Sight.h"
#include "local/LocalServices.h"

namespace vellmora {

/// A game on the small game data in which nothing opens by itself, unless a test tunes it to.
class AdJourney : public Journey {
public:
    /// A base reward of 110, and two of them for a video.
    static constexpr double VideoMoney = 220;
    static constexpr int Never = 100'000;

    AdJourney();

    /// Before the start: changes one number of the game data, such as "/BasicAdsInfo/RewardCooldown".
    void Tune(const std::string& pointer, int value);
    /// Starts past the tutorial, and waits until the ads have had time to load.
    void Play(Save save = {});

    /// Long enough for the game to notice.
    void GoOffline();
    /// From now on no ad is loaded, and none will be.
    void RunOutOfAds();
    /// The video that is coming, to its end and its result.
    void WatchVideo();

    /// The statuses reported so far for one purpose of video.
    std::vector<std::string> VideoStatuses(const std::string& reward);
    /// Nothing is black or silent, and a swipe earns money.
    void ExpectMainScreenAnswers();
};

}  // namespace vellmora
