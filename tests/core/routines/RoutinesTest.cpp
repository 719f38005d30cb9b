#include <string>
#include <vector>

#include "core/input/Events.h"
#include "core/routines/Timer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/widgets/Button.h"

namespace vellmora {

namespace {

using Routines = EngineFixture;

TEST_F(Routines, ATimerTellsEachSecondAndFollowsACorrection) {
    Timer timer([this] { Story += "final"; });
    ConnectionCollector connections;
    connections += timer.OnTimeChanged.Listen([this](const Timer::TimeInfo& time) {
        Story += NumberText(time.minute) + ":" + NumberText(time.seconds) + " ";
    });
    connections += timer.OnTimerEnded.Listen([this] { Story += "ended "; });
    NewHost().StartRoutine(timer.Run(3725));
    timer.UpdateTime(2);
    Wait(2.5);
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
    for (const bool value : {false, true, true}) answers.Send(value);

    Button& first = Canvas->AddChild("first").Add<Button>();
    Button& second = Canvas->AddChild("second").Add<Button>();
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
    events.AddEvent(vellmora::Tap{});
    EXPECT_EQ(events.TimeWithoutTap.Value(), 0);
}

}  // namespace

}  // namespace vellmora
