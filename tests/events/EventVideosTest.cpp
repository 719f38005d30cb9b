/*
 * Puts the three video offers of events through the same checks: doubling a reward, replaying a
 * lost scene and skipping the wait for an event. A table row says where the offer is, which button
 * and message box it uses, how it is reported and how to tell that it paid. Reach plays up to the
 * button and keeps the row, so it must run before the other helpers. One suite covers missing
 * videos and then one that comes, the other a video that is not watched to its end.
 */
#include "ads/Iron.h"
#include "core/gamedata/Localize.h"
#include "events/EventJourney.h"

namespace vellmora {

namespace {

enum class Place { Victory, Fail, Invitation };

struct Purpose {
    const char* Name;
    Place Where;
    const char* Reported;
    const char* Button;
    const char* MessageBox;
    // Asked both ways: it must be false after a refusal and is polled until true after a watched
    // video. For the first row, 20 is the event's 10 points doubled.
    bool (*IsRewarded)();
};

const Purpose Purposes[] = {{"AddReward", Place::Victory, "event add reward", "EventVictory/Video",
                             "EventMessage", [] { return TheData().ReceivedPrestigePoints.Value() == 20; }},
                            {"ReplayScene", Place::Fail, "event replay scene", "EventFail/Video",
                             "EventMessage", [] { return IsVisible("EventQuestion/Answers"); }},
                            {"SkipTimer", Place::Invitation, "skip event timer", "EventInvitation/Start",
                             "Popup", [] { return ChoiceEventsController::IsEventActive(); }}};

/// The ways in which a video that was asked for brings nothing.
enum class Unwatched { ClosedEarly, FailedToDisplay };

/// Goes to the button of one purpose.
class EventVideoPlay : public EventJourney {
protected:
    void Reach(const Purpose& row) {
        // Only the address is kept. The row belongs to the test's parameter, which outlives the
        // test body.
        _row = &row;
        if (row.Where == Place::Victory) return PlayToVictory();
        if (row.Where == Place::Fail) return PlayToFail();
        Play(SaveBeforeEvent(0));
        // Puts the start two minutes ahead, so that the invitation has a wait to skip.
        TheData().EventStartTimer2.SetValue(Clock.Now().AddMinutes(2));
        Tap("EventIcon");
        Wait(0.5);
    }

    void ExpectMessage(const char* titleKey) {
        const std::string box = Row().MessageBox;
        WaitForVisible(box + "/Ok");
        Wait(0.5);
        EXPECT_EQ(TextOf(box + "/Title"), Localize(titleKey));
        Tap(box + "/Ok");
        Wait(0.5);
        EXPECT_FALSE(Row().IsRewarded());
    }

    void ExpectAVideoToReward() {
        // Waits for a loaded video first, so that the press below is answered by a video and not
        // by a message.
        ASSERT_TRUE(RunUntil([] { return Iron::Instance->RewardAvailable.Value(); }));
        Tap(Row().Button);
        WatchVideo();
        EXPECT_TRUE(RunUntil(Row().IsRewarded, 2));
    }

    const Purpose& Row() const { return *_row; }

private:
    const Purpose* _row = nullptr;
};

class EventVideo : public EventVideoPlay, public testing::WithParamInterface<Purpose> {
protected:
    void SetUp() override { Reach(GetParam()); }
};

TEST_P(EventVideo, ExplainsEachLackOfAVideoAndRewardsTheOneThatComes) {
    // Set before the connection drops, so that no video can load once it is back and the second
    // press meets the lack of one.
    Services().Ads.NoFill = true;
    GoOffline();
    Tap(Row().Button);
    ExpectMessage("Safe.button.x2.NotInternet_Title");

    Network.Reachable = true;
    Tap(Row().Button);
    ExpectMessage("Safe.button.x2.NotAd_Title");

    // Pressed before the video has loaded: the game waits for it.
    Services().Ads.NoFill = false;
    // If a video were already there, the press below would no longer test the waiting.
    ASSERT_FALSE(Iron::Instance->RewardAvailable.Value());
    Tap(Row().Button);
    WatchVideo();
    EXPECT_TRUE(RunUntil(Row().IsRewarded, 2));
    std::vector<std::string> statuses = VideoStatuses(Row().Reported);
    std::erase(statuses, "started");
    // One "trigger" for each of the three presses: offline, without a video, and the one that
    // waits for a video to load.
    std::vector<std::string> expected{"trigger", "no internet", "trigger", "no fill", "trigger"};
    // The end screens ask for a video that has come as if pressed again.
    if (Row().Where != Place::Invitation) expected.emplace_back("trigger");
    expected.insert(expected.end(), {"finished", "reward correct"});
    EXPECT_EQ(statuses, expected);
}

INSTANTIATE_TEST_SUITE_P(Events, EventVideo, testing::ValuesIn(Purposes),
                         [](const auto& info) { return info.param.Name; });

class UnwatchedEventVideo : public EventVideoPlay,
                            public testing::WithParamInterface<std::tuple<Purpose, Unwatched>> {
protected:
    void SetUp() override { Reach(std::get<0>(GetParam())); }
};

TEST_P(UnwatchedEventVideo, BringsNothing) {
    const Unwatched how = std::get<1>(GetParam());
    Services().Ads.FailsToDisplay = how == Unwatched::FailedToDisplay;
    Tap(Row().Button);
    // A video that fails to display leaves no sheet to close. Both ways must still be reported as
    // closed.
    if (how == Unwatched::ClosedEarly) Tap("VideoSheet/Close");
    Wait(1);
    EXPECT_FALSE(Row().IsRewarded());
    EXPECT_EQ(VideoStatuses(Row().Reported).back(), "closed");
    // Reset before the next try, which would otherwise fail to display as well.
    Services().Ads.FailsToDisplay = false;
    // On the fail screen and the invitation the same button can be tried again. After a victory
    // the event ends instead, with the plain 10 points.
    if (Row().Where != Place::Victory) return ExpectAVideoToReward();
    EXPECT_EQ(PointsEarned(), 10);
    ExpectMainScreenAnswers();
}

// Three purposes and two ways give six tests, with names such as "SkipTimer_ClosedEarly".
INSTANTIATE_TEST_SUITE_P(Events, UnwatchedEventVideo,
                         testing::Combine(testing::ValuesIn(Purposes),
                                          testing::Values(Unwatched::ClosedEarly,
                                                          Unwatched::FailedToDisplay)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) == Unwatched::ClosedEarly ? "_ClosedEarly"
                                                                                       : "_FailedToDisplay");
                         });

}  // namespace

}  // namespace vellmora
