/*
 * Plays the prestige tutorial from a save that is past the first-run tutorial and has the prestige
 * one due. The fixture starts the game and waits for the tutorial's state, so each test begins
 * inside it, and Finish follows the prompts until the prestige window's own state is reached. The
 * tests break into that path with back, a tap on close or a kill, and check what is shown, saved
 * and reported.
 */
#include <gmock/gmock.h>

#include "events/ChoiceEventsController.h"
#include "flow/FlowJourney.h"

namespace vellmora {

namespace {

using testing::ElementsAre;

class PrestigeTutorial : public FlowJourney {
protected:
    void SetUp() override {
        Start(Save().PastTutorial().With([](Data& data) { data.NeedStartPrestigeTutorial.SetValue(true); }));
        WaitForState("PrestigeTutorialState");
    }

    void Finish() {
        FollowTutorialUntil(*this, [] { return StateName() == "PrestigeWindowState"; });
    }
};

TEST_F(PrestigeTutorial, ExplainsTheLockedWindowThenUnlocksItAndLeadsToTheFirstEvent) {
    FollowUntilArrow();
    Back();
    Tap("Quit/No");
    EXPECT_TRUE(IsVisible("TutorialLayer/Arrow"));

    FollowUntilLine("Prestige.tutor_2");
    // A close during the tutorial must change nothing. The same tap after Finish is the one that
    // leads to the first event.
    Tap("PrestigeWindow/Close");
    EXPECT_EQ(StateName(), "PrestigeTutorialState");
    Finish();
    EXPECT_TRUE(TheData().TutorialPrestigeCompleted.Value());
    EXPECT_FALSE(TheData().NeedStartPrestigeTutorial.Value());

    Wait(1);
    Tap("PrestigeWindow/Close");
    EXPECT_TRUE(RunUntil(ChoiceEventsController::IsEventActive));
}

TEST_F(PrestigeTutorial, TheLineAboutTheWindowLeavesItsBonusesInSight) {
    FollowUntilLine("Prestige.tutor_2");
    Wait(1);
    const Rect bubble = FindOnScreen("Dialogue/Bubble")->ScreenBounds();
    for (const char* other : {"PrestigeWindow/Income", "PrestigeWindow/Booster", "AdBanner/Strip"}) {
        ASSERT_TRUE(IsVisible(other)) << other;
        EXPECT_FALSE(bubble.Overlaps(FindOnScreen(other)->ScreenBounds())) << other;
    }
}

TEST_F(PrestigeTutorial, StartsOverAfterAKillButReportsEachStepOnce) {
    FollowUntilLine("Prestige.tutor_2");
    // The kill comes before the end, so tutor_1 is shown a second time, yet the list below must
    // hold it once.
    KillAndRestart();
    FollowUntilLine("Prestige.tutor_1");
    Finish();
    Wait(0.1);
    EXPECT_THAT(Reported("Tutorial", "step name"),
                ElementsAre("Prestige.tutor_1", "Prestige.tutor_2", "Prestige.tutor_completed"));
}

TEST_F(PrestigeTutorial, TheFirstEventStartsFromStartUpWhenAKillCameBeforeIt) {
    Finish();
    // Killed with the prestige window still open, so the close that would have led to the event
    // never happens and start-up has to begin it.
    KillAndRestart();
    EXPECT_TRUE(RunUntil(ChoiceEventsController::IsEventActive));
    EXPECT_EQ(StateName(), "BootstrapState");
}

}  // namespace

}  // namespace vellmora
