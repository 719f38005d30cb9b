/*
 * Runs coroutines, timers, waits and queued events under the engine fixture, which advances time
 * through Wait. Most tests append to the fixture's Story as things happen, so one string
 * comparison checks both what ran and in which order. Routines start either through a Coroutines
 * runner or on a host component, and handles or KeepWaiting tell afterwards how they stand. Text
 * expected before a Wait must come from the part of a routine that runs on starting.
 */
#include <string>
#include <vector>

#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "core/routines/Timer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/widgets/Button.h"

namespace vellmora {

namespace {

using Routines = EngineFixture;

Routine TwoSteps(std::string* story) {
    *story += "one ";
    // Everything before this wait runs inside the call that starts the routine, which is why "one
    // " is in the story before any time passes.
    co_await WaitSeconds(1);
    *story += "two ";
}

TEST_F(Routines, AHandleTellsWhetherItsRoutineRunsHasCompletedOrWasStopped) {
    Coroutines runner;
    Coro completed = runner.Execute(TwoSteps(&Story));
    Coro stopped = runner.Execute(TwoSteps(&Story));
    Coro endedUnread = runner.Execute(TwoSteps(&Story));
    EXPECT_EQ(Story, "one one one ");
    EXPECT_EQ(completed.CoroState(), CoroState::InProgress);
    stopped.Stop();
    EXPECT_EQ(stopped.CoroState(), CoroState::Stopped);

    Wait(1.5);
    EXPECT_EQ(Story, "one one one two two ");
    EXPECT_EQ(completed.CoroState(), CoroState::Completed);
    // Completed has been read by now, so this Stop changes nothing. A state once read as ended
    // stays as it is.
    completed.Stop();
    stopped.Stop();
    EXPECT_EQ(completed.CoroState(), CoroState::Completed);
    EXPECT_EQ(stopped.CoroState(), CoroState::Stopped);
    // Stop goes by the state as last read, and nobody read this one since its routine ended.
    endedUnread.Stop();
    EXPECT_EQ(endedUnread.CoroState(), CoroState::Stopped);
}

TEST_F(Routines, ARoutineThatLostItsHostHasNotCompleted) {
    Component& host = NewHost();
    Coro coro(host.StartRoutine(TwoSteps(&Story)));
    // The routine dies at its wait together with its host. "two " is never told, and the handle
    // says Stopped rather than Completed, as an empty handle does too.
    host.Owner().Destroy();
    Wait(1.5);
    EXPECT_EQ(Story, "one ");
    EXPECT_EQ(coro.CoroState(), CoroState::Stopped);
    EXPECT_EQ(Coro().CoroState(), CoroState::Stopped);
}

TEST_F(Routines, ATimerTellsEachSecondAndFollowsACorrection) {
    Timer timer([this] { Story += "final"; });
    ConnectionCollector connections;
    connections += timer.OnTimeChanged.Listen([this](const Timer::TimeInfo& time) {
        Story += NumberText(time.minute) + ":" + NumberText(time.seconds) + " ";
    });
    connections += timer.OnTimerEnded.Listen([this] { Story += "ended "; });
    // 3725 seconds are 62 minutes and 5 seconds. Minutes are not folded into hours, so the first
    // text is "62:5".
    NewHost().StartRoutine(timer.Run(3725));
    timer.UpdateTime(2);
    Wait(2.5);
    // The timer stops running before it announces its end. The next half second brings
    // OnTimerEnded first and the constructor's callback after it.
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(Story, "62:5 0:2 0:1 ");
    Wait(0.5);
    EXPECT_EQ(Story, "62:5 0:2 0:1 ended final");
}

TEST_F(Routines, ATimerStartedBetweenSecondsTellsTheWholeSecondsLeft) {
    Timer timer;
    std::vector<std::string> told;
    ConnectionCollector connections;
    connections += timer.OnTimeChanged.Listen([&told](const Timer::TimeInfo& time) {
        told.push_back(NumberText(time.minute) + ":" + NumberText(time.seconds));
    });
    // A started fraction counts as a whole second: 60.6 is told as 61, or "1:1". Counting down to
    // "0:1" makes 61 calls, and zero is not told.
    NewHost().StartRoutine(timer.Run(60.6));
    Wait(62);
    ASSERT_EQ(told.size(), 61U);
    EXPECT_EQ(told[0] + " " + told[1] + " " + told[2], "1:1 1:0 0:59");
    EXPECT_EQ(told.back(), "0:1");
}

TEST_F(Routines, AWaitTakesOneSignalAndLeavesNoListener) {
    Stream<bool> answers;
    answers.Filter = [](bool answer) { return answer; };
    WaitStream<bool> answer(answers, [this](bool) { Story += "answer "; });
    // The filter drops false, the first true ends the wait, and the second true finds no listener
    // left.
    for (const bool value : {false, true, true}) answers.Send(value);

    Button& first = Canvas->AddChild("first").Add<Button>();
    Button& second = Canvas->AddChild("second").Add<Button>();
    // A null among the buttons is tolerated. The first click on either button ends the wait for
    // both, so the later click on the other adds no name.
    WaitButtonsClick click([this](Button& button) { Story += button.Owner().Name; },
                           {&first, nullptr, &second});
    EXPECT_TRUE(click.KeepWaiting());
    second.Clicked.Invoke();
    first.Clicked.Invoke();

    EXPECT_EQ(Story, "answer second");
    EXPECT_FALSE(answer.KeepWaiting() || click.KeepWaiting());
    EXPECT_EQ(answers.ListenerCount() + first.Clicked.Count() + second.Clicked.Count(), 0U);
}

TEST_F(Routines, AnEventPostedDuringTheDispatchWaitsForTheNextOne) {
    Events events;
    auto shopTab = events.Wait<TapButton>([](const TapButton& tap) { return tap.Id == ButtonClick::Shop; });
    events.OnEvent
        .Listen([&events](const UiEvent& event) {
            // Posts from inside the dispatch. The new tap is queued for the following LateTick, so
            // the first one leaves shopTab waiting; the Business tap before it fails the
            // predicate.
            if (event.Is<TapOptions>()) events.AddEvent(TapButton{ButtonClick::Shop});
        })
        .KeepForever();
    events.AddEvent(TapButton{ButtonClick::Business});
    events.AddEvent(TapOptions{});
    events.LateTick();
    EXPECT_TRUE(shopTab.KeepWaiting());
    events.LateTick();
    EXPECT_FALSE(shopTab.KeepWaiting());
    EXPECT_GT(events.TimeWithoutTap.Value(), 0);
    // Adding the tap resets the idle time at once, with no LateTick in between.
    events.AddEvent(vellmora::Tap{});
    EXPECT_EQ(events.TimeWithoutTap.Value(), 0);
}

}  // namespace

}  // namespace vellmora
