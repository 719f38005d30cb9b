/*
 * Plays the tutorial of a new game from the terms to the main screen, and tries to leave its path.
 * The helpers tap along until a given line or arrow appears, and a test takes over from there: it
 * kills the game, taps the wrong buttons, or taps too early. The levels of the first items, the
 * lines shown and the reported steps tell whether everything was taught once.
 */
#include <gmock/gmock.h>

#include "flow/FlowJourney.h"
#include "flow/startup/BootstrapState.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using testing::ElementsAre;

class FirstRun : public FlowJourney {
protected:
    // The end that every path must reach. The levels are exact, so an item bought twice, which
    // would read 3 for Bu or 2 for Pu and Su, fails here.
    void ExpectEverythingTaught() {
        EXPECT_TRUE(TheData().TutorialComplited.Value());
        EXPECT_FALSE(*BootstrapState::TutorialIsRunning);
        EXPECT_EQ(Level(Bu, 0), 2);
        EXPECT_EQ(Level(Pu, 0), 1);
        EXPECT_EQ(Level(Su, 0), 1);
        EXPECT_TRUE(TheData().CanFillFreeBooster);
    }
};

TEST_F(FirstRun, LeadsFromTheTermsToTheMainScreen) {
    Start();
    Tap("Terms/Privacy");
    Tap("Terms/Privacy");
    EXPECT_THAT(System.OpenedUrls, ElementsAre(Settings.PrivacyUrl, Settings.PrivacyUrl));
    EXPECT_FALSE(TheData().LicenseAccept.Value());

    std::vector<std::string> lines;
    FollowTutorialUntil(*this, [&] {
        // The condition runs again and again while a line is up, so a line is noted when its tap
        // hint shows and it differs from the last one noted.
        if (IsVisible("Dialogue/TapHint") && (lines.empty() || lines.back() != TextOf("Dialogue/Line")))
            lines.push_back(TextOf("Dialogue/Line"));
        return StateName() != "BootstrapState";
    });

    std::vector<std::string> script;
    // The lines a new player is shown, in order; 2 to 5 are not among them.
    for (const int line : {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        script.push_back(Gd::Localize("tutor_" + std::to_string(line)));
    }
    EXPECT_EQ(lines, script);
    ExpectEverythingTaught();
    EXPECT_EQ(StateName(), "GameState") << "although the starter pack is on offer by now";
    EXPECT_EQ(TheData().DiscountStarterX3.Value().Type, DiscountType::StarterPack);
    EXPECT_THAT(Reported("Tutorial", "step num"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));

    // Nothing of the tutorial's filters is left.
    Wait(0.5);
    Tap("BottomBar/Business");
    Wait(1);
    EXPECT_EQ(StateName(), "ShowMenuState");
    EXPECT_FALSE(IsVisible("Toast/Plate"));
    Tap("Menu/Row0");
    // The tutorial bought level 1, so an ordinary tap must now buy level 2.
    EXPECT_EQ(Level(Pu, 0), 2);
}

// The parameter is the number of the line at which the game is killed.
class KilledAtLine : public FirstRun, public testing::WithParamInterface<int> {};

TEST_P(KilledAtLine, GoesOnAndBuysNothingTwice) {
    Start();
    FollowUntilLine("tutor_" + std::to_string(GetParam()));
    KillAndRestart();
    EXPECT_FALSE(IsVisible("Terms"));
    PlayFirstRunTutorial(*this);

    ExpectEverythingTaught();
    const auto steps = Reported("Tutorial", "step num");
    // A set drops duplicates, so equal sizes mean that no step was reported twice.
    EXPECT_EQ(std::set(steps.begin(), steps.end()).size(), steps.size());
}

INSTANTIATE_TEST_SUITE_P(EachStep, KilledAtLine, testing::Values(1, 6, 7, 8, 9, 11, 12, 13, 14, 15));

TEST_F(FirstRun, OnlyWhatTheArrowPointsAtDoesAnything) {
    // With this much money, a purchase that does not happen was stopped by the tutorial and not by
    // the price.
    Start(Save().Money(1e6).With([](Data& data) { data.TotalReceivedMoney.SetValue(50); }));
    FollowUntilArrow();
    for (const char* button : {"BottomBar/Shop", "Bars/Options"}) {
        Tap(button);
        EXPECT_EQ(TextOf("Toast"), Gd::Localize("tutor_locked_bill")) << button;
        // The toast has to go before the next button is tapped, or its text could be the previous
        // one's.
        ASSERT_TRUE(RunUntil([] { return !IsVisible("Toast/Plate"); }));
    }
    EXPECT_FALSE(IsVisible("Menu/Row0"));

    FollowUntilLine("tutor_8");
    FollowUntilArrow();
    FollowTutorial(*this);
    // From the moment at which the list begins to slide in.
    for (int attempt = 0; attempt < 8; ++attempt, Wait(0.11)) {
        // Eight taps, 0.11 seconds apart, cover about 0.9 seconds of the slide. They go to the
        // row's centre wherever it is at that moment.
        if (const Object* row = FindOnScreen("Menu/Row1")) TapAt(row->ScreenBounds().Center());
    }
    Tap("Menu/Row1");
    EXPECT_EQ(Level(Pu, 1), 0);
    Tap("Menu/Row0");
    // The second tap must buy nothing, so the level below stays at 1.
    Tap("Menu/Row0");
    EXPECT_EQ(Level(Pu, 0), 1);
}

TEST_F(FirstRun, TheListsCloseButtonRemindsUntilTheTargetIsBoughtAndThenCloses) {
    Start(Save().Money(1e6).With([](Data& data) { data.TotalReceivedMoney.SetValue(50); }));
    FollowUntilArrow();
    Tap("BottomBar/Buildings");
    Wait(1);
    Tap("Menu/Close");
    EXPECT_EQ(TextOf("Toast"), Gd::Localize("tutor_locked_bill"));
    Wait(1);
    EXPECT_TRUE(IsVisible("Menu/Row0"));

    Tap("Menu/Row0");
    EXPECT_EQ(Level(Bu, 0), 2);
    // Waits for the reminder to go, so that the later check speaks of the second tap on the close
    // button.
    ASSERT_TRUE(RunUntil([] { return !IsVisible("Toast/Plate"); }));
    Tap("Menu/Close");
    Wait(1);
    EXPECT_FALSE(IsVisible("Menu/Row0"));
    EXPECT_FALSE(IsVisible("Toast/Plate"));
    FollowUntilLine("tutor_7");
}

TEST_F(FirstRun, APlayerWhosePurchaseFailedIsGivenTheJackpot) {
    // Marks the booster as bought while the save is given none, which is what a failed purchase
    // leaves.
    Start(Save().With([](Data& data) { data.BoosterBought.SetValue(true); }));
    PlayFirstRunTutorial(*this);
    ExpectEverythingTaught();
    EXPECT_THAT(Reported("Boosters", "detail 1"), testing::Contains("tutor"));
    // The jackpot that was given has been used up, so none is left over.
    EXPECT_EQ(TheData().BoosterCount.at(BoosterType::Jackpot).Value(), 0);
}

TEST_F(FirstRun, ALineIgnoresTapsThatComeEarlyOrAreMeantForTheQuitDialog) {
    Start();
    Tap("Terms/Accept");
    WaitForVisible("Dialogue");
    // This tap comes as soon as the bubble appears, and must not close the line.
    TapAt(At(0.5f, 0.5f));
    Wait(3);
    EXPECT_TRUE(Says("tutor_1"));

    Back();
    // The quit dialog is open now, so this tap is meant for it and must not reach the line
    // beneath.
    TapAt(At(0.5f, 0.1f));
    Tap("Quit/No");
    Wait(2);
    EXPECT_TRUE(Says("tutor_1"));

    TapAt(At(0.5f, 0.5f));
    Wait(2);
    EXPECT_FALSE(IsVisible("Dialogue"));
    EXPECT_TRUE(IsVisible("TutorialLayer/Hand"));
}

TEST_F(FirstRun, ALineThatComesUpMidSwipeWaitsForTheFingerToRest) {
    // One short of the 50 that the tests above start from, so that the line comes up while swipes
    // are still being made.
    Start(Save().With([](Data& data) { data.TotalReceivedMoney.SetValue(49); }));
    // Unlike Says, this does not ask for the tap hint, so it already holds while the line ignores
    // taps.
    const auto shows = [](const char* key) {
        return IsVisible("Dialogue/Line") && TextOf("Dialogue/Line") == Gd::Localize(key);
    };
    FollowTutorialUntil(*this, [&] { return shows("tutor_6"); });
    for (int swipe = 0; swipe < 12; ++swipe) Swipe();
    EXPECT_TRUE(shows("tutor_6"));
    EXPECT_FALSE(IsVisible("TutorialLayer/Arrow"));
    // After a short rest without swipes the hint appears, and Says holds as well.
    Wait(0.6);
    EXPECT_TRUE(Says("tutor_6"));
}

}  // namespace

}  // namespace vellmora
