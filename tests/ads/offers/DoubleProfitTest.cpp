/*
 * Plays the double profit window from its icon on the main screen: paying with crystals, watching
 * a video, running short and leaving. Each test sets the crystals in the running game and then
 * works through taps, so the checks read what the player is left with: crystals, remaining time
 * and the current state. A shortfall leads on to AddCrystalState and the store's sheet, and
 * closing or buying there brings the player back to this window.
 */
#include "OfferJourney.h"

namespace vellmora {

namespace {

class DoubleProfit : public OfferJourney {
protected:
    void Open(int crystals) {
        Start(WithoutOffers());
        TheData().Crystals.SetValue(crystals);
        Tap("DoubleProfitIcon");
    }
    static float Remaining() { return TheData().DoubleProfitRemainTime.Value(); }
    // DoubleProfitData.Time counts minutes and DoubleProfitRemainTime seconds, hence the 60 that
    // makes the two comparable.
    static float Bought() { return static_cast<float>(TheGd().DoubleProfitData.Time) * 60; }
};

TEST_F(DoubleProfit, CrystalsAndAVideoStackAndSurviveAKill) {
    Open(1000);
    const int price = TheGd().DoubleProfitData.PriceCrystals;
    Tap("DoubleProfit/Crystals");
    EXPECT_EQ(Crystals(), 1000 - price);
    EXPECT_EQ(TheData().DoubleProfitRatio.Value(), TheGd().DoubleProfitData.Ratio);
    WatchVideo("DoubleProfit/Video");
    EXPECT_TRUE(IsVisible("DoubleProfit/Running"));

    KillAndRestart();
    // Crystals and video each add the full time. The margin covers what runs off while the video
    // plays and the game restarts.
    EXPECT_NEAR(Remaining(), 2 * Bought(), 15);
    EXPECT_EQ(Crystals(), 1000 - price);
}

TEST_F(DoubleProfit, PayingWithCrystalsClicksTwiceAndAShortfallOnce) {
    const struct {
        int (*Held)(int price);
        int Clicks;
    } cases[] = {{[](int /*price*/) { return 1000; }, 2},
                 {[](int price) { return price; }, 2},
                 {[](int price) { return price - 1; }, 1},
                 {[](int /*price*/) { return 0; }, 1}};
    for (const auto& [held, clicks] : cases) {
        Start(WithoutOffers());
        const int price = TheGd().DoubleProfitData.PriceCrystals;
        const int crystals = held(price);
        SCOPED_TRACE(testing::Message() << crystals << " crystals");
        TheData().Crystals.SetValue(crystals);
        Tap("DoubleProfitIcon");
        Wait(1);
        // Taken after the icon's own tap, so that the difference counts the clicks of the Crystals
        // button alone.
        const int before = Audio.Started["button_click"];
        Tap("DoubleProfit/Crystals");
        const bool paid = clicks == 2;
        EXPECT_EQ(Audio.Started["button_click"] - before, clicks);
        EXPECT_EQ(StateName(), paid ? "DoubleProfitState" : "AddCrystalState");
        EXPECT_EQ(Crystals(), paid ? crystals - price : crystals);
    }
}

TEST_F(DoubleProfit, AShortfallLeadsThroughTheStoreAndBackToTheOpenWindow) {
    Open(0);
    Tap("DoubleProfit/Crystals");
    Tap("AddCrystals/Close");
    EXPECT_EQ(StateName(), "DoubleProfitState");
    Tap("DoubleProfit/Crystals");
    Tap("AddCrystals/Buy");
    Tap("StoreSheet/Cancel");
    EXPECT_EQ(StateName(), "DoubleProfitState");
    EXPECT_EQ(Crystals(), 0);

    Tap("DoubleProfit/Crystals");
    // Both presses land before the game can answer, yet they must end in a single sale.
    PressTwice("AddCrystals/Buy");
    Tap("StoreSheet/Buy");
    Tap("DoubleProfit/Crystals");
    EXPECT_EQ(Services().Store.Sales(), 1);
    EXPECT_EQ(Crystals(), Product("crystals_1").Amount - TheGd().DoubleProfitData.PriceCrystals);
    EXPECT_NEAR(Remaining(), Bought(), 2);
    Tap("DoubleProfit/Close");
    ExpectMainScreen();
}

TEST_F(DoubleProfit, TheBackKeyClosesTheWindowAlsoAfterAShortfall) {
    Open(0);
    Wait(1);
    Back();
    ExpectMainScreen();

    Tap("DoubleProfitIcon");
    Tap("DoubleProfit/Crystals");
    Back();
    Wait(1);
    EXPECT_EQ(StateName(), "DoubleProfitState");
    Back();
    ExpectMainScreen();
    // The key press that closes the window must not bring up the quit window as well.
    EXPECT_FALSE(IsVisible("Quit"));
}

TEST_F(DoubleProfit, WhileAVideoLoadsNoButtonAnswersAndTheMessageLeadsBack) {
    Open(1000);
    Services().Ads.NoFill = true;
    Wait(2);
    Tap("DoubleProfit/Video");
    EXPECT_TRUE(IsVisible("DoubleProfit/Spinner"));
    // While the spinner shows, these two taps must do nothing: the crystals stay at 1000, and the
    // window is still there to be closed after the message.
    Tap("DoubleProfit/Crystals");
    Tap("DoubleProfit/Close");
    DismissMessage();
    EXPECT_EQ(Crystals(), 1000);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_FALSE(IsVisible("DoubleProfit/Spinner"));
    Tap("DoubleProfit/Close");
    ExpectMainScreen();
}

}  // namespace

}  // namespace vellmora
