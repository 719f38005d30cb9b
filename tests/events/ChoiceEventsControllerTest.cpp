/*
 * Drives whole events through the game, from the main screen or from a save made during an event,
 * and checks what they leave behind: analytics reports, the saved time of the next start, points,
 * sound and a main screen that answers again. One test skips the playing and settles a hand-made
 * run directly. The second fixture begins on a victory screen with an interstitial ready, to check
 * when the main game waits for that ad and when it must not.
 */
#include "ads/Iron.h"
#include "core/GameContext.h"
#include "events/EventJourney.h"
#include "events/EventRun.h"
#include "events/EventSettlement.h"
#include "platform/engine/scene/Object.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(EventJourney, AttemptsAreReportedAndTheMainGameComesBack) {
    Play(SaveBeforeEvent(0).Crystals(5));
    StartNextEvent(*this);
    EXPECT_FALSE(IsVisible("Hud"));
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    EXPECT_GT(Audio.VolumeOf("BgIdle"), 0);
    Answer(*this, WrongAnswer(0, 1));
    Tap("EventFail/Exit");
    WaitForEventEnd(*this);
    EXPECT_EQ(Audio.VolumeOf("BgIdle"), 0);
    ExpectMainScreenAnswers();

    StartNextEvent(*this);
    Answer(*this, WrongAnswer(0, 1));
    Tap("EventFail/Pay");
    Answer(*this, RightAnswer(0, 1));
    Tap("EventVictory/Exit");
    // The last number counts replays. The second start raises it from 0 to 1, and the paid retry
    // reports its scene with 2 while the event itself stays at 1, so the win reads "win event 1
    // 1".
    EXPECT_THAT(Reports(),
                ElementsAre("start event 1 0", "lost scene 1 0", "lost event 1 0", "replay event 1 1",
                            "lost scene 1 1", "replay scene 1 2", "win event 1 1"));
}

TEST_F(EventJourney, TheEndOfAnAttemptSavesWhenTheNextMayStartByItsOutcome) {
    // The four settings give four different pauses, so one taken from the wrong setting fails. For
    // event 0 the values count as seconds, for later events as minutes: 11 becomes 660 seconds.
    Tune("/BasicData/TimerRestartTutorialEvent", 13);
    Tune("/BasicData/TimerStartFirstGameEvent", 17);
    Tune("/BasicData/TimerEventFail", 11);
    Tune("/BasicData/TimerEventWin", 7);
    struct Attempt {
        int Id;
        /// The last step of the event is won, the first lost.
        int Step;
        bool Won;
        double PauseSeconds;
    };
    for (const auto [id, step, won, pauseSeconds] :
         {Attempt{0, 1, false, 13}, Attempt{0, 1, true, 17}, Attempt{1, 1, false, 11 * 60},
          Attempt{1, 4, true, 7 * 60}}) {
        SCOPED_TRACE(testing::Message() << id << (won ? " won" : " lost"));
        Play(SaveInEvent(id, step));
        Answer(*this, won ? RightAnswer(id, step) : WrongAnswer(id, step));
        // Read before the tap, since the pause runs from the end of the attempt. The frames the
        // tap itself takes fall within the tolerance of one second.
        const DateTime stop = Clock.Now();
        Tap(won ? "EventVictory/Exit" : "EventFail/Exit");
        EXPECT_NEAR((TheData().EventStartTimer.Value() - stop).TotalSeconds(), pauseSeconds, 1);
    }
}

TEST_F(EventJourney, TheFirstEventStartsByItselfWhenItIsDue) {
    // Nothing but this flag starts the event here. After the lost attempt a restart must reach the
    // main screen and not start the event again.
    Play(SaveBeforeEvent(0).With([](Data& data) { data.NeedStartFirstEvent.SetValue(true); }));
    Answer(*this, WrongAnswer(0, 1));
    Tap("EventFail/Exit");
    KillAndRestart();
    ExpectMainScreenAnswers();
}

TEST_F(EventJourney, AKillDuringTheOpeningFadeLeavesNothingToResume) {
    Play(SaveBeforeEvent(0));
    ChoiceEventsController::Instance->StartCurrentEvent();
    Wait(0.2);
    KillAndRestart();
    ExpectMainScreenAnswers();
}

TEST_F(EventJourney, OnlyTheFirstPressAfterTheAnswersFirstSecondCounts) {
    Play(SaveInEvent(0, 1));
    const auto place = [](int answer) {
        return FindOnScreen("EventQuestion/Answer" + std::to_string(answer))->ScreenBounds().Center();
    };
    Tap("EventIntro/Continue");
    WaitForVisible("EventQuestion/Answer1");
    // This tap comes 0.3 seconds after the answers appear and must be ignored. The next wait takes
    // the answers past their first second.
    Wait(0.3);
    TapAt(place(1));
    Wait(1);

    // Looked up before the first press, so that the second tap can follow at once without
    // searching for an answer after the choice is made.
    const Vec2 wrong = place(WrongAnswer(0, 1));
    TapAt(place(RightAnswer(0, 1)));
    TapAt(wrong);
    WaitForVisible("EventVictory");
    // Three taps, one sound: neither the early tap nor the one after the choice was taken.
    EXPECT_EQ(Audio.Started["Button_choose"], 1);
}

TEST_F(EventJourney, IncomeAndTheTickKeepTheirPaceThroughAnEvent) {
    // The level gives the save a passive income, by which the gain is divided below.
    Play(SaveBeforeEvent(0).Level(ItemInfoTypes::Pu, 0, 5));
    const double perSecond = TheData().PassiveRevenue.Value();
    const double before = Money();
    int ticks = 0;
    ConnectionCollector listening;
    listening += GameContext::Instance->TickStream.Listen([&ticks] { ++ticks; });

    ChoiceEventsController::Instance->StartCurrentEvent();
    Wait(30);
    // The gain divided by the income per second is the number of seconds paid for. About 100 ticks
    // in the same 30 seconds means one tick every 0.3 seconds.
    EXPECT_NEAR((Money() - before) / perSecond, 30, 1);
    EXPECT_NEAR(ticks, 100, 2);
}

TEST_F(EventJourney, AMissingCartoonEndsTheEventWithNothingWonOrLost) {
    Rewrite(R"("PrefabName":"Beach")", R"("PrefabName":"Gone")");
    Play(SaveInEvent(1, 3));
    ExpectMainScreenAnswers();
    EXPECT_THAT(Failures, Contains("Failed to load prefab Gone"));
    EXPECT_EQ(PointsEarned(), 0);
    EXPECT_EQ(EventProgress::Current().BestStep(1), 0);
    EXPECT_FALSE(TheData().EventActiveSaveState.Value());
}

TEST_F(EventJourney, ASavedEventOrStepThatTheGameNoLongerHasEndsCleanly) {
    // Event 0 has a single step, so step 3 does not exist. The small game data has six events,
    // numbered 0 to 5, so event 6 does not exist either. The last completed event is then the one
    // before: -1 and 5.
    for (const auto& [id, step] : {std::pair{0, 3}, {6, 1}}) {
        SCOPED_TRACE(id);
        Play(SaveInEvent(id, step));
        ExpectMainScreenAnswers();
        EXPECT_FALSE(EventRuns());
        EXPECT_EQ(PointsEarned(), 0);
        EXPECT_EQ(ChoiceEventsController::GetLastEventLevel(), id - 1);
        EXPECT_FALSE(TheData().EventActiveSaveState.Value());
    }
}

TEST_F(EventJourney, TheBackKeyAsksWhetherToQuitOverAnEvent) {
    Play(SaveBeforeEvent(0));
    StartNextEvent(*this);
    Back();
    WaitForVisible("Quit/No");
    Tap("Quit/No");
    Wait(0.5);
    EXPECT_TRUE(CanTap("EventIntro/Continue"));
    WaitForAnswers(*this);
}

TEST_F(EventJourney, ASettlementWithBrokenRecordsReportsThemAndStillPays) {
    Play(SaveBeforeEvent(1));
    // Just beyond what the settlement lengthens the saved list to, and unknown to the game data.
    const int saved = static_cast<int>(TheData().EventsLastPlayedScenes.Value().size());
    EventRun run;
    run.Id = saved + 2;
    run.Step = 2;
    run.Reward = 5;
    SettleEvent(run);
    EXPECT_EQ(PointsEarned(), 5);
    EXPECT_FALSE(TheData().EventActiveSaveState.Value());

    // The second report carries the breadcrumbs left by the settlement, so two entries are
    // expected: the settlement's own and this probe.
    Online<AppSuite>().ReportException("probe", "");
    const std::vector<JournalEntry> reports = Services().AppSuite.Crashes.Entries();
    ASSERT_EQ(reports.size(), 2);
    const std::string id = std::to_string(run.Id);
    EXPECT_EQ(reports[0].Name, "ChoiceEventsController_StopEvent_INFO: " + id + " " + id + " 2");
    EXPECT_EQ(reports[1]["breadcrumbs"], "CEC GOOD 01\nCEC GOOD 02\nCEC GOOD 03\nCEC GOOD 04\nCEC PLACE 10_" +
                                             id +
                                             "\nCEC PLACE 10 AGAIN\nCEC GOOD 05\nCEC GOOD 06\nCEC GOOD 07\n"
                                             "CEC GOOD 08\nCEC GOOD 09\n");
}

class ClosingInterstitial : public EventJourney {
protected:
    // The cooldown is cut to 1 and outlasted by the wait, so an ad is ready on the victory screen.
    // Without the assertion the tests that expect no waiting could pass merely because there was
    // no ad. The 10 crystals are just enough to triple the reward.
    void SetUp() override {
        Tune("/BasicAdsInfo/InterstitialCooldown", 1);
        PlayToVictory(10);
        Wait(2);
        ASSERT_TRUE(Iron::Instance->InterstitialAvailable.Value());
    }
};

TEST_F(ClosingInterstitial, HoldsTheMainGameBackUntilItIsClosed) {
    Tap("EventVictory/Exit");
    // Long enough that a closing fade alone would not explain the missing main screen.
    Wait(5);
    EXPECT_FALSE(IsVisible("Hud"));
    Tap("InterstitialSheet/Close");
    ExpectMainScreenAnswers();
}

TEST_F(ClosingInterstitial, SparesAPlayerWhoPaid) {
    // Nothing in this test closes an ad, so the event can end only if none is waited for.
    Tap("EventVictory/Pay");
    WaitForEventEnd(*this);
    ExpectMainScreenAnswers();
}

TEST_F(ClosingInterstitial, IsNotWaitedForWhenTheConnectionHasJustDropped) {
    Tap("EventVictory/Exit");
    // Dropped after the tap, so the loss falls between the choice to leave and the ad. Holding the
    // flag true keeps the game believing that an ad is there.
    Network.Reachable = false;
    // As it is until the next poll notices.
    for (int frame = 0; frame < 15; ++frame, Frame()) Iron::Instance->InterstitialAvailable.SetValue(true);
    WaitForEventEnd(*this);
    ExpectMainScreenAnswers();
}

TEST_F(ClosingInterstitial, IsNotWaitedForWhenItFailsToDisplay) {
    Services().Ads.FailsToDisplay = true;
    Tap("EventVictory/Exit");
    WaitForEventEnd(*this);
    ExpectMainScreenAnswers();
}

}  // namespace

}  // namespace vellmora
