/*
 * Checks when interstitials may appear, what they leave behind and how ads behave around going
 * online, payment and a wiped save. The Interstitial fixture shortens the cooldown to 4 seconds
 * and asks the ads controller for an ad directly, so that a test need not go through an offer. The
 * AdServices tests use the plain journey and look at the state of the services.
 */
#include "ads/AdJourney.h"
#include "ads/AdMediation.h"
#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"

namespace vellmora {

namespace {

class Interstitial : public AdJourney {
protected:
    static constexpr int Cooldown = 4;

    // Runs after the base constructor has set this same timer to Never, and so replaces that
    // value. A test may tune it once more before Play.
    Interstitial() { Tune("/BasicAdsInfo/InterstitialCooldown", Cooldown); }

    static AdsController& Ads() { return Context::Current().Ads; }

    /// As a declined offer does.
    bool AskForOne() {
        Ads().ShowInterOnAndroid();
        // Time for the sheet to open. A refusal shows only as the card not being there afterwards.
        Wait(0.5);
        return IsVisible("InterstitialSheet/Card");
    }
};

TEST_F(Interstitial, FollowsADeclinedOfferAndGivesTheGameBack) {
    Tune("/BasicAdsInfo/FirstRewardCooldown", 6);
    Tune("/BasicAdsInfo/TimeBetweenInterstitialAndReward", 0);
    Play();
    WaitForState("ShowAdWindowState");
    Wait(0.5);
    Tap("VideoOffer/Close");
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    Tap("InterstitialSheet/Poster");
    Tap("InterstitialSheet/Close");
    ExpectMainScreenAnswers();

    std::vector<std::string> statuses;
    for (const JournalEntry& entry : Services().Analytics.Events.Named("Advertisment")) {
        // The offer's own video reports under the same event name, hence the check of the type.
        // "ready" is left out because it tells of loading, not of the ad that was shown.
        if (entry["type"] == "Interstitials Video" && entry["status"] != "ready")
            statuses.push_back(entry["status"]);
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"started", "clicked", "closed"}));
}

TEST_F(Interstitial, TimeAwayCountsTowardsTheCooldownAndTimeInAnAdDoesNot) {
    Tune("/BasicAdsInfo/InterstitialCooldown", 300);
    Play();
    EXPECT_FALSE(AskForOne());
    Pause();
    // Exactly the whole cooldown of 300 seconds, spent while the game is paused.
    PassTime(300);
    Resume();
    ASSERT_TRUE(AskForOne());
    // Ten seconds with the ad open leave the time without ads at 0, so the next request is
    // refused.
    Wait(10);
    EXPECT_EQ(Iron::Instance->TimeWithoutAds(), 0);
    Tap("InterstitialSheet/Close");
    EXPECT_FALSE(AskForOne());
}

TEST_F(Interstitial, PelkinGrumblesAfterTheSecondAndThenEveryThirdAcrossRestarts) {
    std::vector<int> grumbles;
    for (int count = 1; count <= 5; ++count) {
        // Each round starts the game again, so 2 and 5 come out only if the count outlives a
        // start.
        Play();
        Wait(Cooldown);
        ASSERT_TRUE(AskForOne());
        Tap("InterstitialSheet/Close");
        if (StateName() == "HateAdsState") grumbles.push_back(count);
        EXPECT_EQ(Ads().WaitInterstitialShowed, StateName() == "HateAdsState");
    }
    EXPECT_EQ(grumbles, (std::vector{2, 5}));
}

TEST_F(Interstitial, OneClosedWhileThePrestigeTutorialWaitsHoldsNothingBack) {
    Play();
    Wait(Cooldown);
    ASSERT_TRUE(AskForOne());
    // Set while the ad is up, because the decision to grumble is taken when it closes.
    TheData().WaitingStartPrestigeTutorial.SetValue(true);
    Tap("InterstitialSheet/Close");
    EXPECT_FALSE(Ads().WaitInterstitialShowed);
    EXPECT_EQ(TheData().HateAdsCounter.Value(), -1);
}

TEST_F(Interstitial, OneThatFailsToDisplayLeavesNothingBehind) {
    Play();
    Wait(Cooldown);
    Services().Ads.FailsToDisplay = true;
    // Shows that an ad was ready to go, so the refusal below can come only from the failed
    // display.
    ASSERT_TRUE(Ads().InterReadyForEvent());
    EXPECT_FALSE(AskForOne());
    EXPECT_FALSE(Ads().WaitInterstitialShowed);
    EXPECT_EQ(TheData().AdsStarted.Value(), 0);
    ExpectMainScreenAnswers();
}

TEST_F(Interstitial, SwitchingAdsOffEndsThemAndTheBannerButNotTheVideos) {
    Play();
    EXPECT_TRUE(IsVisible("AdBanner/Strip"));
    TheData().AdsAvailable.SetValue(false);
    Frame();
    EXPECT_FALSE(IsVisible("AdBanner/Strip"));
    EXPECT_FALSE(AdMediation::IsBannerUsed());

    // A player who has paid anything gets neither banner nor interstitial, yet the rewarded video
    // still opens.
    Play(Save().With([](Data& data) { data.IsPlayerAnyPayment.SetValue(true); }));
    Wait(Cooldown);
    EXPECT_FALSE(IsVisible("AdBanner/Strip"));
    EXPECT_FALSE(AskForOne());
    Tap("WatchAd");
    EXPECT_TRUE(IsVisible("VideoSheet/Card"));
}

using AdServices = AdJourney;

TEST_F(AdServices, AdsStartOnceAGameThatBeganOfflineIsOnline) {
    Network.Reachable = false;
    Play();
    EXPECT_FALSE(Services().Ads.IsInitialized());
    EXPECT_TRUE(IsVisible("WatchAd/Spinner"));
    Network.Reachable = true;
    // Leaves time for the game to notice the network, start the ad service and load.
    Wait(6);
    EXPECT_TRUE(IsVisible("AdBanner/Strip"));
    Tap("WatchAd");
    EXPECT_TRUE(IsVisible("VideoSheet/Card"));
}

TEST_F(AdServices, OnlyADeveloperRegistersTestDevices) {
    Settings.AdTestDevices = {"00000000-0000-0000-0000-000000000001"};
    Play();
    EXPECT_TRUE(Services().Ads.TestDevices().empty());
    Play(Save().With([](Data& data) { data.IsDeveloper.SetValue(true); }));
    EXPECT_EQ(Services().Ads.TestDevices(), Settings.AdTestDevices);
}

TEST_F(AdServices, AfterAWipeConsentAndBannerStartOverAndTheOfferwallsPayTheNewSave) {
    Play();
    EXPECT_TRUE(Services().Ads.HasConsent());
    // Kept to show that the wipe reuses the same object, although consent has to be given anew.
    const Iron* iron = Iron::Instance;
    TheData().Drop();
    Wait(3);
    EXPECT_EQ(Iron::Instance, iron);
    EXPECT_FALSE(Services().Ads.HasConsent());

    Tap("Terms/Accept");
    Wait(2);
    EXPECT_TRUE(Services().Ads.HasConsent());
    EXPECT_FALSE(IsVisible("AdBanner/Strip"));

    Services().BalanceOfferwall.Wall.SetEarnings(7);
    Services().PayoutOfferwall.Wall.SetEarnings(4);
    Pause();
    Resume();
    Wait(0.5);
    // The sum of both walls, 7 + 4, collected on the resume and credited to the new save.
    EXPECT_EQ(TheData().OfferwallReward.Value(), 11);
}

}  // namespace

}  // namespace vellmora
