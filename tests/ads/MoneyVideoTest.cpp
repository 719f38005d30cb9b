/*
 * Follows the videos that pay money, from the main screen's button and from the offer that opens
 * by itself. The MoneyVideo tests cover the button: its cooldown, the wait for an ad and paying
 * once. AutomaticOfferJourney gives every timer of the offer its own length, so that the measured
 * seconds tell which timer was running. The base reward is 110, so a video pays 220 and a doubled
 * one 440.
 */
#include <gmock/gmock.h>

#include "ads/AdJourney.h"
#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "harness/TutorialPlay.h"

namespace vellmora {

namespace {

using testing::ElementsAre;
using MoneyVideo = AdJourney;

TEST_F(MoneyVideo, TheCooldownShowsOnTheButtonSurvivesAKillAndEnds) {
    Tune("/BasicAdsInfo/RewardCooldown", 65 * 60);
    Play();
    EXPECT_EQ(TextOf("WatchAd/Tag"), "+$220");
    Tap("WatchAd");
    Tap("VideoSheet/Close");
    WaitForVisible("WatchAd/TimerPlate", 0.8);
    // Minutes are not carried into hours: 3900 seconds read as 65:00. The short limit above has
    // the plate read within the first second.
    EXPECT_EQ(TextOf("WatchAd/TimerPlate"), "65:00");

    // Away for 3892 of the 3900 seconds, which leaves about 8. The press after 1.5 of them is
    // still refused, and the tag returns within the rest.
    KillAndRestart(65 * 60 - 8);
    Wait(1.5);
    Tap("WatchAd");
    EXPECT_FALSE(IsVisible("VideoSheet/Card"));
    WaitForVisible("WatchAd/Tag", 8);
    Tap("WatchAd");
    EXPECT_TRUE(IsVisible("VideoSheet/Card"));
}

TEST_F(MoneyVideo, AClockSetBackDoesNotStretchTheCooldown) {
    // An end time five hours ahead stands for a clock that was set back. On start the remaining
    // time is cut down to the cooldown of 120 seconds.
    Play(Save().With([this](Data& data) { data.WatchAdTimerEndTime.SetValue(Clock.Now().AddHours(5)); }));
    EXPECT_THAT(TextOf("WatchAd/TimerPlate"), testing::StartsWith("01:5"));
    EXPECT_LE(TheData().WatchAdTimerEndTime.Value(), Clock.Now().AddSeconds(120));
}

TEST_F(MoneyVideo, AVideoThatLoadsDuringTheWaitIsShown) {
    Play();
    RunOutOfAds();
    Tap("WatchAd");
    EXPECT_TRUE(IsVisible("WatchAd/Spinner"));
    // Ads come back while the button is still waiting, and the video opens without a second press.
    Services().Ads.NoFill = false;
    WatchVideo();
    Tap("VideoReward/Take");
    EXPECT_EQ(Money(), VideoMoney);
}

TEST_F(MoneyVideo, LeavingTheMainScreenDropsTheWaitWithoutAWord) {
    Play();
    RunOutOfAds();
    Tap("WatchAd");
    Tap("BottomBar/Business");
    // Longer than the wait for an ad, which would by then have ended in a report. Only the press
    // itself is expected.
    Wait(4);
    EXPECT_EQ(StateName(), "ShowMenuState");
    EXPECT_THAT(VideoStatuses("button-valute"), ElementsAre("trigger"));
}

TEST_F(MoneyVideo, ARewardToldJustAfterTheVideoHasGoneStillCounts) {
    Play();
    Tap("WatchAd");
    Back();
    // Lets the closing be handled first, so that the reward really arrives after it.
    Frame();
    Services().Ads.RewardEarned.Invoke(1);
    Tap("VideoReward/Take");
    EXPECT_EQ(Money(), VideoMoney);
}

TEST_F(MoneyVideo, ImpatientPressesShowOneVideoAndPayOnceAndTheMoneySurvivesAKill) {
    Play();
    // The point is found once and pressed twice, since the second press must land there whatever
    // covers the button by then.
    const Vec2 button = *TouchPoint(*FindOnScreen("WatchAd"));
    TapAt(button);
    TapAt(button);
    WatchVideo();
    const Vec2 take = *TouchPoint(*FindOnScreen("VideoReward/Take"));
    TapAt(take);
    TapAt(take);
    Back();
    KillAndRestart();
    EXPECT_EQ(Money(), VideoMoney);
    EXPECT_EQ(TheData().AdsStarted.Value(), 1);
}

class AutomaticOfferJourney : public AdJourney {
protected:
    AutomaticOfferJourney() {
        Tune("/BasicAdsInfo/FirstRewardCooldown", 10);
        Tune("/BasicAdsInfo/RealRewardCooldown", 20);
        Tune("/BasicAdsInfo/BannerX2ValuteCooldown", 12);
        Tune("/BasicAdsInfo/TimeBetweenInterstitialAndReward", 0);
        Tune("/BasicAdsInfo/RewardCooldown", 2);
    }

    double SecondsToTheOffer() {
        const DateTime start = Clock.Now();
        WaitForState("ShowAdWindowState");
        const double seconds = (Clock.Now() - start).TotalSeconds();
        // Comes after the measurement, so the opening of the window is not counted in the result.
        Wait(0.5);
        return seconds;
    }
};

TEST_F(AutomaticOfferJourney, DecliningSwitchesBetweenTheSingleAndTheDoubledOffer) {
    Play();
    SecondsToTheOffer();
    EXPECT_FALSE(IsVisible("VideoOffer/X2"));
    Tap("VideoOffer/Close");

    // Declining the single offer starts the 12 second timer of the doubled one. Declining that
    // starts the 20 second timer of the single one, and so on in turn.
    EXPECT_NEAR(SecondsToTheOffer(), 12, 0.5);
    EXPECT_TRUE(IsVisible("VideoOffer/X2"));
    EXPECT_THAT(TextOf("VideoOffer/Watch"), testing::EndsWith(" 440"));
    Back();

    EXPECT_NEAR(SecondsToTheOffer(), 20, 0.5);
    EXPECT_FALSE(IsVisible("VideoOffer/X2"));
}

TEST_F(AutomaticOfferJourney, TheWatchButtonTakesOnePressPerOfferEvenWhileItOpens) {
    Play();
    for (int offer = 0; offer < 2; ++offer) {
        WaitForState("ShowAdWindowState");
        // Less than the half second that other tests allow for opening, so the press falls into
        // the animation.
        Wait(0.2);
        ASSERT_TRUE(IsVisible("VideoOffer")) << "still opening";
        Tap("VideoOffer/Watch");
        EXPECT_FALSE(CanTap("VideoOffer/Watch"));
        WatchVideo();
        Tap("VideoReward/Take");
        EXPECT_EQ(Money(), (offer + 1) * VideoMoney);
    }
}

TEST_F(AutomaticOfferJourney, OnAFirstRunTheFirstOfferWaitsItsTimeAfterTheTutorial) {
    Start();
    // Calls the function as it goes until it returns true, so the check against an early offer is
    // repeated throughout the tutorial.
    FollowTutorialUntil(*this, [] {
        EXPECT_NE(StateName(), "ShowAdWindowState");
        return StateName() != "BootstrapState";
    });
    EXPECT_NEAR(SecondsToTheOffer(), 10, 0.5);
}

TEST_F(AutomaticOfferJourney, ABusyPlayerIsLeftAlone) {
    Play();
    for (int swipe = 0; swipe < 5; ++swipe) {
        Swipe();
        // Five swipes 4 seconds apart take 20 seconds, twice the offer's cooldown of 10, and each
        // one puts the offer off.
        Wait(4);
        ASSERT_EQ(StateName(), "GameState");
    }
    // The 4 idle seconds after the last swipe already count, so little more is needed.
    EXPECT_LT(SecondsToTheOffer(), 1.5);
}

TEST_F(AutomaticOfferJourney, ADoubledOfferClosedEarlyDoesNotDoubleTheButtonsVideo) {
    Play();
    SecondsToTheOffer();
    Tap("VideoOffer/Close");
    SecondsToTheOffer();
    Tap("VideoOffer/Watch");
    Tap("VideoSheet/Close");

    WaitForVisible("WatchAd/Tag", 4);
    Tap("WatchAd");
    WatchVideo();
    Tap("VideoReward/Take");
    // 220 and not 440: the doubling ended with the offer whose video was closed.
    EXPECT_EQ(Money(), VideoMoney);
}

}  // namespace

}  // namespace vellmora
