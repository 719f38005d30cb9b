/*
 * Checks when the event invitation comes up, what its countdown and buttons do, and which event it
 * leads to. Each case but the first and the one that plays to a fail starts from a save placed
 * before a chosen event, then opens the invitation through the icon. PlayInCooldown adds a running
 * cooldown, during which the invitation offers a video.
 */
#include "core/gamedata/Localize.h"
#include "events/EventJourney.h"

namespace vellmora {

namespace {

class Invitation : public EventJourney {
protected:
    void PlayInCooldown(int nextEvent, double secondsLeft) {
        Play(SaveBeforeEvent(nextEvent));
        // Counted from the game's own clock once it runs; the frame after it lets the screen show
        // the new time.
        TheData().EventStartTimer2.SetValue(Clock.Now().AddSeconds(secondsLeft));
        Frame();
    }

    void Open() {
        Tap("EventIcon");
        Wait(0.3);
    }

    static bool InvitationShows() { return IsVisible("EventInvitation"); }
};

TEST_F(Invitation, HasNoIconBeforeThePrestigeTutorial) {
    Play();
    EXPECT_FALSE(IsVisible("EventIcon"));
}

TEST_F(Invitation, ComesByItselfTwoMinutesAfterAnEventAndAfterBeingPutOff) {
    PlayToFail();
    Tap("EventFail/Exit");
    WaitForEventEnd(*this);
    for (int time = 0; time < 2; ++time) {
        // Brackets the two minutes: nothing for 119 seconds, then the invitation within 3 more.
        // Putting it off starts the same wait again.
        EXPECT_FALSE(RunUntil(InvitationShows, 119));
        ASSERT_TRUE(RunUntil(InvitationShows, 3));
        Wait(0.5);
        Tap(time == 0 ? "EventInvitation/Later" : "EventInvitation/Start");
    }
    WaitForVisible("EventIntro");
    EXPECT_EQ(Services().Analytics.Events.Named("Offers").back()["status"], "clicked");
}

TEST_F(Invitation, StaysAwayWhenThePlayerOpenedAndClosedIt) {
    Play(SaveBeforeEvent(0));
    const DateTime due = TheData().NextShowingEventWindow.Value();
    Open();
    Back();
    ExpectMainScreenAnswers();
    // Looking by hand must not move the time at which the invitation comes by itself.
    EXPECT_EQ(TheData().NextShowingEventWindow.Value(), due);
}

TEST_F(Invitation, StopsAskingForAVideoWhenTheCooldownRunsOut) {
    PlayInCooldown(0, 65.5);
    EXPECT_EQ(TextOf("EventIcon/Tag"), "1:05");
    Open();
    EXPECT_EQ(TextOf("EventInvitation/Time"), "1:04");
    EXPECT_TRUE(IsVisible("EventInvitation/Video"));

    // Outlasts what is left, which the invitation has just shown as 1:04.
    PassTime(65);
    Frame();
    EXPECT_FALSE(IsVisible("EventInvitation/Video"));
    EXPECT_FALSE(IsVisible("EventIcon/Tag"));
    Tap("EventInvitation/Start");
    WaitForVisible("EventIntro", 2);
}

TEST_F(Invitation, ClosedWhileAVideoLoadsStartsNothing) {
    PlayInCooldown(0, 100);
    RunOutOfAds();
    Open();
    Tap("EventInvitation/Start");
    Back();
    // Gives a late answer from the video time to arrive.
    Wait(5);
    ExpectMainScreenAnswers();
}

TEST_F(Invitation, AfterTheLastEventLeadsToTheThirdAgain) {
    // Swaps the first and third ids, so that election stands where the loop comes back in.
    Rewrite(R"(["election","beach","prison")", R"(["prison","beach","election")");
    Play(SaveBeforeEvent(6));
    Open();
    EXPECT_EQ(TextOf("EventInvitation/Title"), Localize("event.election.title"));
    Tap("EventInvitation/Start");
    WaitForVisible("EventIntro");
    // After a restart only the save can tell which event was begun.
    KillAndRestart();
    WaitForVisible("EventIntro");
    EXPECT_EQ(TextOf("EventIntro/Title"), Localize("event.election.title"));
    EXPECT_TRUE(TheData().EventsLooped.Value());
}

}  // namespace

}  // namespace vellmora
