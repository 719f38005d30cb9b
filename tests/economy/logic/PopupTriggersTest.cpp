/*
 * Checks when windows open by themselves on the main screen and what holds them back. A test
 * brings about a cause through the save, the data or a direct call, then lets time pass and
 * compares the state's name. Fidgeting or swiping keeps the player busy, while plain waiting lets
 * the player count as idle, so the choice between them is part of the test.
 */
#include "ads/Iron.h"
#include "core/fsm/Fsm.h"
#include "economy/logic/EconomyJourney.h"
#include "economy/logic/Logic.h"
#include "economy/states/GameState.h"

namespace vellmora {

namespace {

using AutomaticWindows = EconomyJourney;

TEST_F(AutomaticWindows, ThePrestigeTutorialWaitsForTheJackpotsEnd) {
    Begin(Settled().Boosters(BoosterType::Jackpot, 1));
    Tap("Boosters/Jackpot");
    TheData().Money.Add(1'000'001);
    // Nine seconds lie within the jackpot's ten, so the tutorial has to hold off until the wait
    // after this one.
    Wait(9);
    EXPECT_EQ(StateName(), "GameState");
    WaitForState("PrestigeTutorialState", 2);
    EXPECT_FALSE(Context::Current().Logic.TryOpenBoosterX3());
}

TEST_F(AutomaticWindows, ASlowEarnerMeetsThePrestigeTutorialAfterTenMinutesOfPlayNotCountingAds) {
    Begin(Settled());
    Iron::Instance->AdOn = true;
    // These 100 seconds pass with an ad on. Were they counted, the 590 that follow would already
    // exceed ten minutes.
    Fidget(100);
    Iron::Instance->AdOn = false;
    Fidget(590);
    EXPECT_EQ(StateName(), "GameState");
    Fidget(12);
    EXPECT_EQ(StateName(), "PrestigeTutorialState");
}

TEST_F(AutomaticWindows, AnInvitationThatFellDueWhileAwayComesAfterTwoMinutesOnceThePlayerRests) {
    Begin(Settled().With([due = Clock.Now().AddHours(-1)](Data& data) {
        data.TutorialPrestigeCompleted.SetValue(true);
        data.EventStartTimer2.SetValue(due);
    }));
    Fidget(115);
    EXPECT_FALSE(TheData().WaitingShowEventWindow.Value());
    Fidget(10);
    // The invitation is now due, but the fidgeting holds it back until the player stops touching
    // the screen.
    EXPECT_TRUE(TheData().WaitingShowEventWindow.Value());
    EXPECT_EQ(StateName(), "GameState");
    WaitForState("ShowEventWindowState", 2);
}

TEST_F(AutomaticWindows, AnEmptyOfferwallCheckDoesNotBlockTheNextReward) {
    Begin(Settled());
    Logic& logic = Context::Current().Logic;
    // There is no reward yet, and this call must not leave a mark that a window is pending. The
    // two calls after it, with 30 to pay, have to share one window.
    logic.TryShowOfferwallRewardWindow();
    TheData().OfferwallReward.SetValue(30);
    logic.TryShowOfferwallRewardWindow();
    logic.TryShowOfferwallRewardWindow();
    WaitForState("ShowRewardForVideo", 3);

    TheFsm().CurrentState->Hide(true);
    TheFsm().ReturnToMain();
    Wait(3);
    EXPECT_EQ(StateName(), "GameState") << "two payouts share one window";
}

TEST_F(AutomaticWindows, ADiscountThatStartsDuringPlayIsSavedAndShownToAnIdlePlayer) {
    Begin(Settled());
    TheData().DiscountStarterX3.SetValue({Clock.Now().AddSeconds(1), DiscountType::None});
    for (int swipe = 0; swipe < 24; ++swipe) Swipe();
    EXPECT_EQ(StateName(), "GameState");
    WaitForState("ShowDiscountWindowState", 1.5);

    // A kill instead of an orderly close shows that the discount was saved when it started.
    KillAndRestart();
    EXPECT_EQ(TheData().DiscountStarterX3.Value().Type, DiscountType::StarterPack);
}

TEST_F(AutomaticWindows, ARatingIsAskedForAfterABoosterAndOnlyWithInternet) {
    Begin(Settled().With([](Data& data) {
        data.RateUsSave.SetValue(false);
        data.BoosterX3Usage.SetValue(1);
        data.JackpotTime.SetValue(2);
    }));
    // Offline, the request is put off rather than dropped, so it appears as soon as the network
    // returns.
    Network.Reachable = false;
    ASSERT_TRUE(RunUntil([] { return TheData().JackpotTime.Value() == 0; }));
    Wait(5.5);
    EXPECT_EQ(StateName(), "GameState");
    Network.Reachable = true;
    WaitForState("ShowRateUsState", 0.2);
    EXPECT_EQ(*GameState::RateUsStatus, RateUsStatus::Complited);
}

}  // namespace

}  // namespace vellmora
