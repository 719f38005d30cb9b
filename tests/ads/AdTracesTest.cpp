/*
 * Runs five ways an ad can go and compares the game's log lines with an expected list, in order.
 * Each case is a function that starts the game, calls Mark at the moment its story begins and then
 * presses through the ad. The test body tunes the cooldown before it hands over to the case, since
 * the data can only change before the start.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ads/AdJourney.h"
#include "core/data/Data.h"

namespace vellmora {

namespace {

// Declared ahead because Case holds a function taking AdTraces, while AdTraces takes Case as its
// parameter type.
class AdTraces;

/// One way a video goes, from the press that starts it.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    void (*Play)(AdTraces&);
    std::vector<std::string> Story;
};

/// The log tells the story of each ad, which is how a player's report is read.
class AdTraces : public AdJourney, public testing::WithParamInterface<Case> {
public:
    void Mark() {
        KeepsTraces = true;
        _from = Traces.size();
    }

    /// The game's own lines since the mark, without those that echo what the services were told or tell of a
    /// window's opening.
    std::vector<std::string> Story() const {
        std::vector<std::string> story;
        std::copy_if(Traces.begin() + static_cast<std::ptrdiff_t>(_from), Traces.end(),
                     std::back_inserter(story), [](const std::string& line) {
                         return !line.starts_with("Analytics: ") && !line.starts_with("Attribution: ") &&
                                !line.starts_with("App suite: ") && !line.starts_with("The window ");
                     });
        return story;
    }

    // Brings up the automatic offer, one second being enough for its cooldown. Tune must precede
    // Play. The last half second lets the window finish opening before a case marks and taps.
    void AwaitOffer() {
        Tune("/BasicAdsInfo/FirstRewardCooldown", 1);
        Tune("/BasicAdsInfo/TimeBetweenInterstitialAndReward", 0);
        Play();
        WaitForState("ShowAdWindowState");
        Wait(0.5);
    }

    void TakeTheMoney() {
        WatchVideo();
        Tap("VideoReward/Take");
    }

private:
    std::size_t _from = 0;
};

const Case Cases[] = {
    {"ButtonWatched",
     [](AdTraces& game) {
         game.Play();
         game.Mark();
         game.Tap("WatchAd");
         game.TakeTheMoney();
     },
     {"SHOW REWARDED VIDEO", "TEST RESULT REWARD: True, AMOUNT: 1", "DEFERREDREWARD REWARD: True",
      "REWARDEVENTS CALLBACK REWARD: True", "VIDEO CLOSE REWARD: True", "reward video get rerwarded",
      "give reward for ads", "goto ShowRewardForVideo", "start waiting cd", "goto GameState",
      "ads available again"}},
    {"ButtonClosed",
     [](AdTraces& game) {
         // Closing early goes to GameState before the cooldown starts. In the watched case the
         // reward window stands between, so there the cooldown line comes first.
         game.Play();
         game.Mark();
         game.Tap("WatchAd");
         game.Tap("VideoSheet/Close");
     },
     {"SHOW REWARDED VIDEO", "DEFERREDREWARD REWARD: False", "REWARDEVENTS CALLBACK REWARD: False",
      "VIDEO CLOSE REWARD: False", "goto GameState", "start waiting cd", "ads available again"}},
    {"OfferWatched",
     [](AdTraces& game) {
         game.AwaitOffer();
         game.Mark();
         game.Tap("VideoOffer/Watch");
         game.TakeTheMoney();
     },
     {"Video starting", "SHOW REWARDED VIDEO", "TEST RESULT REWARD: True, AMOUNT: 1",
      "DEFERREDREWARD REWARD: True", "REWARDEVENTS CALLBACK REWARD: True", "VIDEO CLOSE REWARD: True",
      "reward video get rerwarded", "give reward for ads", "goto ShowRewardForVideo", "start waiting cd",
      "goto GameState", "ads available again"}},
    {"OfferDeclined",
     [](AdTraces& game) {
         // With no cooldown left, the interstitial follows the declined offer at once, and its
         // sheet is there to be closed.
         game.Tune("/BasicAdsInfo/InterstitialCooldown", 0);
         game.AwaitOffer();
         game.Mark();
         game.Tap("VideoOffer/Close");
         game.Tap("InterstitialSheet/Close");
     },
     {"goto GameState", "Show closed ad2 "}},
    {"SafeDoubled",
     [](AdTraces& game) {
         // The mark comes after the safe is opened, which keeps the opening out of the story.
         // Doubling the safe starts no cooldown, so no line about one is expected.
         game.Play(Save().With([](Data& data) { data.SafeMoney.SetValue(300); }));
         game.Tap("SafeIcon");
         game.Mark();
         game.Tap("SafeWindow/Double");
         game.WatchVideo();
     },
     {"SHOW REWARDED VIDEO", "TEST RESULT REWARD: True, AMOUNT: 1", "ADHIDDEN", "DEFERREDREWARD REWARD: True",
      "goto GameState"}},
};

TEST_P(AdTraces, TellTheStoryOfTheAdInOrder) {
    Tune("/BasicAdsInfo/RewardCooldown", 3);
    GetParam().Play(*this);
    // Outlasts the 3 second cooldown, so that "ads available again" is in the log before the
    // comparison.
    Wait(4);
    EXPECT_EQ(Story(), GetParam().Story);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdTraces, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace

}  // namespace vellmora
