/*
 * Checks how the free booster's prize is picked and how the player gets it on the main screen. The
 * first test calls the picker directly; the others fill the button by play or by a prepared save,
 * then tap it and watch a video where one is asked for. The count of prizes given decides both
 * which prize comes next and whether it costs a video.
 */
#include "core/gamedata/BoostersInfo.h"
#include "economy/boosters/BoosterPanel.h"
#include "economy/boosters/FreeBoosterPrizes.h"
#include "economy/logic/EconomyJourney.h"
#include "local/LocalServices.h"
#include "local/ads/HouseAds.h"

namespace vellmora {

namespace {

using enum BoosterType;

TEST(FreeBoosterPrizes, FollowTheScriptAndThenTheChances) {
    using Prize = FreeBoosterType;
    // The first numbers act as weights: 1 of 1 + 3 gives the jackpot the rolls below 0.25 and
    // crystals the rest. A roll of 0 after three prizes still yields crystals, which shows that
    // the script goes before the chances.
    const FreeBoostInfo info{.FreeBoosterGetInfo = {{Prize::Jackpot, {1, 1}}, {Prize::Crystals, {3, 10}}}};
    const FreeBoosterPrizes prizes(info);
    struct Case {
        int Given;
        double Roll;
        Prize Expected;
    };
    for (const Case& draw :
         {Case{0, 0, Prize::Moneygun}, Case{2, 0, Prize::Safe}, Case{3, 0, Prize::Crystals},
          Case{4, 0.24, Prize::Jackpot}, Case{4, 0.25, Prize::Crystals},
          // In single precision this roll lies beyond the last range.
          Case{4, 1 - 1e-12, Prize::Moneygun}}) {
        EXPECT_EQ(prizes.Pick(draw.Given, draw.Roll), draw.Expected) << draw.Given << ' ' << draw.Roll;
    }
}

class FreePrize : public EconomyJourney {
protected:
    Save FullAfter(int given) {
        // A progress of 100 is a full button, so the next prize can be had at once.
        return Settled().Crystals(0).With([given](Data& data) {
            data.FreeboosterUseCount.SetValue(given);
            data.FreeboosterProgress.SetValue(100);
        });
    }

    void WatchVideo() {
        WaitForVisible("VideoSheet/Card", 5);
        Wait(HouseVideoSeconds);
        WaitForState("InappEffectBoosterState", 2);
    }

    static int Given() { return TheData().FreeboosterUseCount.Value(); }
};

TEST_F(FreePrize, TheFirstIsHadForATapAndTheSecondForAWholeVideo) {
    Begin(Settled());
    Tap("Boosters/Free");
    EXPECT_EQ(Given(), 0) << "it is not full yet";
    Fidget(11);
    EXPECT_FALSE(IsVisible("Boosters/Free/Video"));
    Tap("Boosters/Free");
    EXPECT_EQ(StateName(), "InappEffectBoosterState");

    Restart();
    EXPECT_EQ(Owned(Moneygun), 1);
    Fidget(15);
    EXPECT_FALSE(IsVisible("Boosters/Free/Video")) << "the second takes twice as long";
    Fidget(6);
    EXPECT_TRUE(IsVisible("Boosters/Free/Video"));

    Tap("Boosters/Free");
    WaitForVisible("VideoSheet/Card", 5);
    // Leaving the video early gives no prize, yet the button stays ready for another try.
    Back();
    Wait(1);
    EXPECT_EQ(Given(), 1);
    Tap("Boosters/Free");
    WatchVideo();
    EXPECT_EQ(Owned(Stocks), 1);
    EXPECT_EQ(Given(), 2);
}

TEST_F(FreePrize, WithoutInternetOrAVideoItStaysReady) {
    Network.Reachable = false;
    Begin(FullAfter(1));
    Tap("Boosters/Free");
    EXPECT_TRUE(IsVisible("Boosters/Free/Spinner"));
    EXPECT_EQ(StateName(), "GameState");

    // With the network back but no video to be had, the tap ends in a popup. The prize is not lost
    // and can be claimed once videos are available again.
    Services().Ads.NoFill = true;
    Network.Reachable = true;
    Fidget(1);
    EXPECT_FALSE(IsVisible("Boosters/Free/Spinner"));
    Tap("Boosters/Free");
    EXPECT_TRUE(IsVisible("Boosters/Free/Spinner"));
    WaitForState("ShowSimplePopupWindow", 3);
    Tap("Popup/Ok");
    Services().Ads.NoFill = false;
    Fidget(7);
    Tap("Boosters/Free");
    WatchVideo();
    EXPECT_EQ(Owned(Stocks), 1);
}

// Doubled means the third and fourth prizes of the script together: a safe booster and 10
// crystals, which brings the count from 2 to 4. No second banner may follow within 20 seconds.
TEST_F(FreePrize, OneThatIsLeftWaitingIsOfferedDoubledOnce) {
    Begin(FullAfter(2));
    // As around a choice event.
    BoosterPanel::Enable(false);
    BoosterPanel::Enable(true);
    WaitForState("ShowSafeState");
    Wait(4);
    Tap("SafeWindow/Grab");
    Fidget(275);
    EXPECT_EQ(StateName(), "GameState");
    WaitForState("X2BoostersBannerState", 15);
    Wait(0.6);
    Tap("DoubleBoosters/Get");
    WatchVideo();
    EXPECT_EQ(Owned(Safe), 1);
    EXPECT_EQ(Crystals(), 10);
    EXPECT_EQ(Given(), 4);
    EXPECT_FALSE(RunUntil([] { return StateName() == "X2BoostersBannerState"; }, 20));
}

}  // namespace

}  // namespace vellmora
