/*
 * Plays through the windows that interrupt the main screen: the quit dialog, the request for a
 * rating, and the grumble about ads. Each test starts past the tutorial with three jackpots in
 * hand, opens a window, answers it in the ways a player could, and checks the state the game
 * returns to. The rating tests also restart the game, to see whether an answer is remembered.
 */
#include <gmock/gmock.h>

#include "ads/AdsController.h"
#include "flow/FlowJourney.h"
#include "flow/states/HateAdsState.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

class Dialogs : public FlowJourney {
protected:
    /// The first jackpot of a save ends in the x3 offer; this one is the second.
    void SetUp() override {
        Start(Save().PastTutorial().Boosters(BoosterType::Jackpot, 3).With([](Data& data) {
            data.BoosterX3Usage.SetValue(1);
        }));
    }

    /// Whether the request for a rating comes after a jackpot, whatever else opens first.
    bool AskedAfterAJackpot() {
        Tap("Boosters/Jackpot");
        // Plays up to 60 seconds in steps of one, closing the x3 offer and the safe's window on
        // the way, as either could keep the request from coming.
        for (int second = 0; second < 60 && StateName() != "ShowRateUsState"; ++second) {
            if (CanTap("BoosterX3/GetX1")) Tap("BoosterX3/GetX1");
            if (StateName() == "ShowSafeState") Back();
            Wait(1);
        }
        return StateName() == "ShowRateUsState";
    }

    // One character per star, filled or not: a rating of three reads "***..".
    static std::string Stars() {
        std::string stars;
        for (const char* name : {"Star1", "Star2", "Star3", "Star4", "Star5"}) {
            stars += FindOnScreen(name)->Get<Image>()->Picture->Name == "ui/rate_star_fill" ? '*' : '.';
        }
        return stars;
    }
};

TEST_F(Dialogs, OnlyYesQuits) {
    const Action refusals[] = {[&] { Tap("Quit/No"); }, [&] { Tap("Quit/Close"); }, [&] { Back(); }};
    for (const Action& refuse : refusals) {
        Back();
        ASSERT_TRUE(IsVisible("Quit"));
        // The dialog must cover the main screen, so the shop's button beneath it takes no tap.
        EXPECT_FALSE(CanTap("BottomBar/Shop"));
        refuse();
        Wait(0.2);
        EXPECT_FALSE(IsVisible("Quit"));
        EXPECT_EQ(StateName(), "GameState");
    }
    EXPECT_FALSE(Engine::Current().HasQuit());
    Back();
    TapAt(FindOnScreen("Quit/Yes")->ScreenPosition());
    EXPECT_TRUE(Engine::Current().HasQuit());
}

TEST_F(Dialogs, NoWindowOpensByItselfOverTheQuitDialog) {
    Back();
    // A full minute, in which a window waiting for its turn would have opened.
    Wait(60);
    EXPECT_TRUE(IsVisible("Quit"));
    EXPECT_EQ(StateName(), "GameState");
    Tap("Quit/No");
    Wait(1);
    EXPECT_FALSE(IsVisible("Quit"));
    // What waited comes once the player has stayed.
    Wait(10);
    EXPECT_NE(StateName(), "GameState");
}

TEST_F(Dialogs, ARatingNeedsAStarAndIsNeverAskedForAgain) {
    ASSERT_TRUE(AskedAfterAJackpot());
    Tap("RateUs/Ok");
    // Without a star the button does nothing, and the window stays open for the taps below.
    EXPECT_EQ(Stars(), ".....");
    Tap("RateUs/Star5");
    // A later tap may also lower the rating, here from five stars to three.
    Tap("RateUs/Star3");
    EXPECT_EQ(Stars(), "***..");
    Tap("RateUs/Ok");
    EXPECT_THAT(System.OpenedUrls, testing::ElementsAre("market://details?id=com.quarnix.vellmora"));
    EXPECT_EQ(StateName(), "GameState");

    KillAndRestart();
    EXPECT_FALSE(AskedAfterAJackpot());
}

TEST_F(Dialogs, ARatingThatWasPutOffIsAskedForInTheNextRun) {
    ASSERT_TRUE(AskedAfterAJackpot());
    Back();
    Wait(1);
    EXPECT_EQ(StateName(), "GameState");
    // The back key must close the rating alone and not open the quit dialog as well.
    EXPECT_FALSE(IsVisible("RateUs") || IsVisible("Quit"));

    KillAndRestart();
    ASSERT_TRUE(AskedAfterAJackpot());
    Tap("RateUs/Close");
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_TRUE(System.OpenedUrls.empty());
}

TEST_F(Dialogs, PelkinsGrumbleAboutAdsLeadsToTheShop) {
    const Action answers[] = {[&] { TapAt(At(0.5f, 0.5f)); }, [&] { Back(); }};
    for (const Action& answer : answers) {
        // Sets the flag by hand, so that no ad has to be shown first. Each answer must clear it,
        // or the check below fails.
        Context::Current().Ads.WaitInterstitialShowed = true;
        TheFsm().CurrentState->GoTo<HateAdsState>();
        // The second time he is called back while he is still leaving.
        Wait(2);
        EXPECT_TRUE(Says("hate_ads"));
        EXPECT_TRUE(IsVisible("Dialogue/Bubble"));
        answer();
        Wait(0.6);
        EXPECT_EQ(StateName(), "ShowMenuState");
        EXPECT_FALSE(Context::Current().Ads.WaitInterstitialShowed);
    }
    Wait(1);
    EXPECT_FALSE(IsVisible("Dialogue"));
}

}  // namespace

}  // namespace vellmora
