#include "ads/Iron.h"
#include "core/gamedata/Localize.h"
#include "events/EventJourney.h"

namespace vellmora {

namespace {

using testing::ElementsAre;

enum class Place { Victory, Fail, Invitation };

struct Purpose {
    const char* Name;
    Place Where;
    const char* Reported;
    const char* Button;
    const char* MessageBox;
    bool (*IsRewarded)();
};

const Purpose Purposes[] = {{"AddReward", Place::Victory, "event add reward", "EventVictory/Video",
                             "EventMessage", [] { return TheData().ReceivedPrestigePoints.Value() == 20; }},
                            {"ReplayScene", Place::Fail, "event replay scene", "EventFail/Video",
                             "EventMessage", [] { return IsVisible("EventQuestion/Answers"); }},
                            {"SkipTimer", Place::Invitation, "skip event timer", "EventInvitation/Start",
                             "Popup", [] { return ChoiceEventsController::IsEventActive(); }}};

class EventVideo : public EventJourney, public testing::WithParamInterface<Purpose> {
protected:
    void SetUp() override {
        if (Row.Where == Place::Victory) return PlayToVictory();
        if (Row.Where == Place::Fail) return PlayToFail();
        Play(SaveBeforeEvent(0));
        TheData().EventStartTimer2.SetValue(Clock.Now().AddMinutes(2));
        Tap("EventIcon");
        Wait(0.5);
    }

    void ExpectMessage(const char* titleKey) {
        const std::string box = Row.MessageBox;
        WaitForVisible(box + "/Ok");
        Wait(0.5);
        EXPECT_EQ(TextOf(box + "/Title"), Localize(titleKey));
        Tap(box + "/Ok");
        Wait(0.5);
        EXPECT_FALSE(Row.IsRewarded());
    }

    void ExpectAVideoToReward() {
        ASSERT_TRUE(RunUntil([] { return Iron::Instance->RewardAvailable.Value(); }));
        Tap(Row.Button);
        WatchVideo();
        EXPECT_TRUE(RunUntil(Row.IsRewarded, 2));
    }

    const Purpose& Row = GetParam();
};

TEST_P(EventVideo, ExplainsEachLackOfAVideoAndRewardsTheOneThatComes) {
    Services().Ads.NoFill = true;
    GoOffline();
    Tap(Row.Button);
    ExpectMessage("Safe.button.x2.NotInternet_Title");

    Network.Reachable = true;
    Tap(Row.Button);
    ExpectMessage("Safe.button.x2.NotAd_Title");

    Services().Ads.NoFill = false;
    ExpectAVideoToReward();
    std::vector<std::string> statuses = VideoStatuses(Row.Reported);
    std::erase(statuses, "started");
    EXPECT_THAT(statuses, ElementsAre("trigger", "no internet", "trigger", "no fill", "trigger", "finished",
                                      "reward correct"));
}

TEST_P(EventVideo, ClosedEarlyBringsNothing) {
    Tap(Row.Button);
    Tap("VideoSheet/Close");
    Wait(1);
    EXPECT_FALSE(Row.IsRewarded());
    EXPECT_EQ(VideoStatuses(Row.Reported).back(), "closed");
    if (Row.Where != Place::Victory) return ExpectAVideoToReward();
    EXPECT_EQ(PointsEarned(), 10);
    ExpectMainScreenAnswers();
}

INSTANTIATE_TEST_SUITE_P(Events, EventVideo, testing::ValuesIn(Purposes),
                         [](const auto& info) { return info.param.Name; });

}  // namespace

}  // namespace vellmora
