/*
 * Plays the boosters on the main screen from tap to expiry and checks payouts, timers, stock, the
 * x3 offer and the window that sells packs. A test begins from a prepared save, taps buttons, lets
 * time pass by fidgeting or waiting, and compares money or state names. Several tests close the
 * game midway, because the jackpot, stocks and money gun keep their remaining time while it is
 * closed, whereas the safe booster runs on.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/boosters/BoosterTimes.h"
#include "economy/logic/EconomyJourney.h"
#include "economy/logic/Logic.h"
#include "economy/states/GameState.h"
#include "harness/Sight.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

using enum BoosterType;

class Boosters : public EconomyJourney {
protected:
    /// The coming booster period is one that earns no x3 offer.
    static Save WithoutOffer(Save save) {
        return save.With([](Data& data) { data.BoosterX3Usage.SetValue(1); });
    }

    static double Left(BoosterType type) { return BoosterSecondsLeft(TheData(), type); }

    void FidgetUntilOver(BoosterType type) {
        // Going second by second stops soon after the end, and the cap of 100 makes a booster that
        // does not expire fail the later checks instead of hanging the test. The safe booster's
        // 3600 seconds are beyond this cap.
        for (int second = 0; second < 100 && Left(type) > 0; ++second) Fidget(1);
        Wait(0.3);
    }

    void SaveAndRestart(double secondsAway) {
        // Restart alone kills the game, which can lose what came after the last autosave, so the
        // orderly Quit has to come first.
        Quit();
        Restart(secondsAway);
    }
};

TEST_F(Boosters, AStockOfThousandsWidensItsBadgeRatherThanShrinkingItsCount) {
    Begin(Settled().Boosters(Jackpot, 12'345).Boosters(Stocks, 7));
    const auto badge = [](std::string_view booster) {
        return FindOnScreen("Boosters/" + std::string(booster) + "/Badge")->LocalRect().Size().X;
    };
    Text& count = *FindOnScreen("Boosters/Jackpot/Badge/Count")->Get<Text>();
    EXPECT_EQ(count.Value(), "12345");
    // A fitted size equal to the style's size means that the text was not scaled down to fit its
    // badge.
    EXPECT_EQ(count.Layout().FittedSize, count.Style().Size);
    EXPECT_GT(badge("Jackpot"), 1.5f * badge("Stocks"));

    TheData().BoosterCount.at(Jackpot).SetValue(7);
    Frame();
    EXPECT_EQ(badge("Jackpot"), badge("Stocks")) << "it narrows again";
}

// One banknote is worth 1, so a swipe gains 20 during the jackpot and 1 after it. The second tap
// has to leave the stock at 1, since the first is still running.
TEST_F(Boosters, TheJackpotPaysTwentyfoldUntilItsTimeIsUpAlsoAcrossARestart) {
    Begin(WithoutOffer(Settled().Boosters(Jackpot, 2)));
    Tap("Boosters/Jackpot");
    Tap("Boosters/Jackpot");
    EXPECT_EQ(TextOf("Boosters/Jackpot/Count"), "1") << "a running jackpot cannot be used again";
    EXPECT_EQ(SwipeGain(), 20);
    EXPECT_EQ(Revenue("swipe x20 jackpot"), 20);

    SaveAndRestart(3600);
    // An hour away takes nothing from the jackpot's ten seconds; what is missing went by in play
    // before the game was closed.
    EXPECT_NEAR(Left(Jackpot), 8, 1.5);
    EXPECT_TRUE(IsVisible("JackpotRun/machine"));
    EXPECT_GT(Audio.VolumeOf("booster_jackpot_idle"), 0);
    EXPECT_EQ(SwipeGain(), 20);

    FidgetUntilOver(Jackpot);
    EXPECT_EQ(TheData().JackpotTime.Value(), 0);
    EXPECT_FALSE(IsVisible("JackpotRun/machine"));
    EXPECT_FALSE(IsVisible("Boosters/Jackpot/Timer"));
    EXPECT_EQ(Audio.VolumeOf("booster_jackpot_idle"), 0);
    EXPECT_EQ(SwipeGain(), 1);
}

TEST_F(Boosters, TheMoneyGunSwipesForThePlayerAlsoAcrossARestart) {
    Begin(WithoutOffer(Settled().Boosters(Moneygun, 1)));
    Tap("Boosters/Moneygun");
    Wait(3);
    SaveAndRestart(3600);
    EXPECT_TRUE(IsVisible("MoneyGun/body"));

    // The gun was closed after about three of its seconds, so this plays out the rest, and the
    // bounds below cover the shots from before and after the restart together.
    FidgetUntilOver(Moneygun);
    // Two of three shots pay fivefold, and there are up to ten a second for ten seconds.
    EXPECT_GT(Money(), 240);
    EXPECT_LE(Money(), 340);
    // The gun stays in view for a moment after its time is up, so its absence can be checked only
    // after a wait.
    Wait(1.5);
    EXPECT_FALSE(IsVisible("MoneyGun/body"));
    EXPECT_EQ(SwipeGain(), 1);
}

// The passive income of 10 becomes 10 x 3 = 30 with stocks and 30 x 20 = 600 with the jackpot on
// top. Stocks outlast the jackpot, so the income falls back to 30 and then to 10.
TEST_F(Boosters, StocksTripleTheBusinessesAndMultiplyWithTheJackpot) {
    Begin(WithoutOffer(Earning().Boosters(Stocks, 1).Boosters(Jackpot, 1)));
    Tap("Boosters/Stocks");
    EXPECT_EQ(NextPayment(), 30);
    Tap("Boosters/Jackpot");
    // A payment may already have been booked since the tap, so the next one is measured as a
    // difference.
    const double booked = Revenue("passive by jackpot");
    EXPECT_EQ(NextPayment(), 600);
    EXPECT_EQ(Revenue("passive by jackpot") - booked, 600);

    FidgetUntilOver(Jackpot);
    SaveAndRestart(3600);
    EXPECT_EQ(NextPayment(), 30);
    FidgetUntilOver(Stocks);
    EXPECT_EQ(NextPayment(), 10);
}

// Two uses give 2 x 3600 = 7200 seconds. After 7000 away some 200 remain, shown as 3 minutes, and
// a further 1000 use them up. The third booster then starts from zero with a full 3600, so the
// time overrun is not held against it.
TEST_F(Boosters, SafeBoostersAddUpAndRunOutWhileTheGameIsClosed) {
    Begin(Settled().Boosters(Safe, 3));
    Tap("Boosters/Safe");
    Tap("Boosters/Safe");
    EXPECT_NEAR(Left(Safe), 7200, 1);

    SaveAndRestart(7000);
    Wait(0.4);
    EXPECT_EQ(TextOf("Boosters/Safe/Timer"), "0h:03m");
    SaveAndRestart(1000);
    Wait(0.4);
    EXPECT_FALSE(IsVisible("Boosters/Safe/Timer"));
    Tap("Boosters/Safe");
    EXPECT_NEAR(Left(Safe), 3600, 1);
}

TEST_F(Boosters, ThePrestigeTrackLengthensNewAndRunningOnes) {
    Begin(Settled().Boosters(Jackpot, 1));
    ExtendBooster(TheData(), Stocks, 40);
    ExtendBooster(TheData(), Safe, 100);
    // Raising the bonus rescales the time still left: 40 seconds become 60 and 100 become 150,
    // while a booster that is not running stays at 0. The jackpot tapped afterwards gets 10 x 1.5
    // = 15.
    TheData().CurrentPrestigeInfo.BoosterBonusMod.SetValue(1.5);
    EXPECT_NEAR(Left(Stocks), 60, 0.5);
    EXPECT_NEAR(Left(Safe), 150, 0.01);
    EXPECT_EQ(Left(Moneygun), 0);
    Tap("Boosters/Jackpot");
    EXPECT_NEAR(Left(Jackpot), 15, 0.5);
}

// The main screen is entered again while an entry is already under way, once with the same state
// object and once with a new one. If its button were hooked up twice, a single tap would spend two
// boosters.
TEST_F(Boosters, ReturningTwiceToTheMainScreenStillSpendsOneBoosterATap) {
    Begin(Settled().Boosters(Safe, 9));
    for (const bool sameState : {true, false}) {
        const int before = Owned(Safe);
        TheFsm().ReturnToMain();
        Frame();
        // From another caller, so that the first entry is not cut short.
        std::make_shared<GameState>()->GoTo(sameState ? TheFsm().MainState : std::make_shared<GameState>());
        Wait(1);
        Tap("Boosters/Safe");
        EXPECT_EQ(Owned(Safe), before - 1);
    }
}

TEST_F(Boosters, EveryOtherPeriodEarnsTheX3OfferWhenItsLastBoosterEnds) {
    Begin(Earning().Boosters(Jackpot, 3).Boosters(Stocks, 1));
    Fidget(2);
    Tap("Boosters/Stocks");
    // The period opens with stocks, and its starting figure has to survive both the jackpot that
    // joins it and the restart.
    const double periodStart = TheData().BoosterX3StartMoney.Value();
    Tap("Boosters/Jackpot");
    FidgetUntilOver(Jackpot);
    SaveAndRestart(0);
    EXPECT_EQ(TheData().BoosterX3StartMoney.Value(), periodStart);
    // The jackpot is over but stocks still run, so the period is still open and no offer may come
    // yet.
    EXPECT_EQ(StateName(), "GameState");
    FidgetUntilOver(Stocks);
    EXPECT_EQ(StateName(), "BoosterX3State");

    // A restart leaves the offer's screen. The two jackpots that remain make two periods of their
    // own, the first without an offer and the second with one.
    Restart();
    for (const char* expected : {"GameState", "BoosterX3State"}) {
        Tap("Boosters/Jackpot");
        FidgetUntilOver(Jackpot);
        EXPECT_EQ(StateName(), expected);
    }
}

TEST_F(Boosters, TheSafeBoosterOpensNoPeriodSinceItsEndGoesUntold) {
    Begin(Earning().Boosters(Safe, 1).Boosters(Jackpot, 1));
    Tap("Boosters/Safe");
    const double earnedBefore = TheData().TotalReceivedMoney.Value();
    // Three seconds of income lift the total above earnedBefore, so a period wrongly opened by the
    // safe booster would show a start that is too low.
    Fidget(3);
    Tap("Boosters/Jackpot");
    EXPECT_GT(TheData().BoosterX3StartMoney.Value(), earnedBefore) << "the period begins with the jackpot";
    FidgetUntilOver(Jackpot);
    EXPECT_EQ(StateName(), "BoosterX3State");
}

TEST_F(Boosters, ARunThatNoPeriodCountedEarnsNoOffer) {
    // The jackpot's time is written straight into the save, so no tap opened a period. Its end
    // must neither offer anything nor raise the usage count, even with a large total already
    // earned.
    Begin(Settled().With([](Data& data) {
        data.TotalReceivedMoney.SetValue(900'000);
        data.JackpotTime.SetValue(4);
    }));
    FidgetUntilOver(Jackpot);
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_EQ(TheData().BoosterX3Usage.Value(), 0);
}

TEST_F(Boosters, AnEmptyButtonSellsAPackForCrystals) {
    Begin(Settled().Crystals(20));
    Tap("Boosters/Stocks");
    Wait(0.2);
    EXPECT_EQ(TextOf("AddBooster/Count"), "x3");
    EXPECT_EQ(TextOf("AddBooster/Buy"), R"(20<sprite="crystal" index=0>)");
    Tap("AddBooster/Buy");
    EXPECT_EQ(StateName(), "InappEffectBoosterState");
    // The game is killed while the effect is still showing, so the boosters and the payment must
    // both have been saved by then.
    Restart();
    EXPECT_EQ(Owned(Stocks), 3);
    EXPECT_EQ(Crystals(), 0);
}

// With 19 crystals for a price of 20 the button shows the dimmed sprite and leads to the crystal
// window. Closing that returns to the booster window, and neither crystals nor stock change.
TEST_F(Boosters, AShortfallLeadsToCrystalsAndBackToTheOpenWindow) {
    Begin(Settled().Crystals(19));
    Tap("Boosters/Moneygun");
    Wait(0.2);
    EXPECT_EQ(TextOf("AddBooster/Buy"), R"(20<sprite="crystal_off" index=0>)");
    Tap("AddBooster/Buy");
    EXPECT_EQ(StateName(), "AddCrystalState");
    Tap("AddCrystals/Close");
    WaitForState("AddBoosterState", 2);
    Wait(0.5);
    Back();
    Wait(1);
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_FALSE(IsVisible("AddBooster"));
    EXPECT_EQ(Crystals(), 19);
    EXPECT_EQ(Owned(Moneygun), 0);
}

TEST_F(Boosters, WithoutAPackInTheShopTheWindowShowsTheBoosterAndOnlyCloses) {
    // The steps of Begin are spelled out here because the pack has to be removed after the small
    // game data is set up and before the game starts reading it.
    UseSmallGameData();
    std::string& gameData = Resources.Replaced["GameData.json"];
    auto document = nlohmann::ordered_json::parse(gameData);
    auto& packs = document["Purchases"];
    const auto stocks =
        std::ranges::find_if(packs, [](const auto& pack) { return pack["Id"] == "stocks_forcrystals"; });
    ASSERT_NE(stocks, packs.end());
    packs.erase(stocks);
    gameData = document.dump();
    Start(Settled().Crystals(100));
    AwaitMainScreen();

    const struct {
        const char* Name;
        Action Leave;
        int Clicks;
    } exits[] = {{"button", [&] { Tap("AddBooster/Close"); }, 1},
                 {"back key", [&] { Back(); }, 1},
                 {"overlay", [&] { TapAt(At(0.5f, 0.13f)); }, 0}};
    for (const auto& [name, leave, clicks] : exits) {
        SCOPED_TRACE(name);
        Tap("Boosters/Stocks");
        Wait(0.5);
        EXPECT_EQ(StateName(), "AddBoosterState");
        EXPECT_TRUE(IsVisible("AddBooster/Icon"));
        EXPECT_EQ(TextOf("AddBooster/Title"), Gd::Localize("booster_stocks"));
        EXPECT_FALSE(IsVisible("AddBooster/Buy") || IsVisible("AddBooster/Count"));
        // Counted after the window has opened, so that the tap on the booster's own button is left
        // out. Leaving by the overlay makes no click.
        const int before = Audio.Started["button_click"];
        leave();
        Wait(0.6);
        EXPECT_EQ(StateName(), "GameState");
        EXPECT_FALSE(IsVisible("AddBooster"));
        EXPECT_EQ(Audio.Started["button_click"] - before, clicks);
    }
    EXPECT_EQ(Crystals(), 100);

    // A booster that has its pack still sells it in the same window.
    Tap("Boosters/Moneygun");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("AddBooster/Buy") && IsVisible("AddBooster/Count"));
}

}  // namespace

}  // namespace vellmora
