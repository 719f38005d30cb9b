/*
 * Tests the bookkeeping of event progress directly, without playing: what is still owed, which
 * event comes next and what looping clears. The saved list holds, for each event, the first step
 * not yet won, so an event with four steps is complete at 5 and the first event, with one step, at
 * 2. The database is shared with a second copy of the data, which shows what was really stored.
 */
#include "events/EventProgress.h"

#include <gmock/gmock.h>

#include "core/data/Data.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/store/MemoryDatabase.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {

namespace {

using testing::ElementsAre;

/// The first event has one step. The other five have four, worth 10, 20, 30 and 40.
class EventProgressTest : public testing::Test {
protected:
    void SetBestSteps(std::vector<int> steps) { Saved.EventsLastPlayedScenes.SetValue(std::move(steps)); }

    // The order of these members matters: the saved data is built from the game data and the
    // database, and the progress from the saved data.
    std::shared_ptr<Gd> Game = GameDataReader::Read(SmallGameData()).Data;
    std::shared_ptr<MemoryDatabase> Db = std::make_shared<MemoryDatabase>();
    Data Saved{*Game, Db, DateTime()};
    EventProgress Progress{Saved, Game->EventsBindInfo};
};

TEST_F(EventProgressTest, EachStepIsPaidOnce) {
    // The reward adds the steps from the best one up to the last won. Best 3 and won 4 gives 30 +
    // 40 = 70, while best 3 and won 1 gives nothing.
    const struct {
        int Best, LastWon;
        double Reward;
    } cases[] = {{0, 0, 0}, {0, 2, 30}, {0, 4, 100}, {3, 4, 70}, {3, 3, 30}, {3, 1, 0}, {5, 4, 0}};
    for (const auto& [best, lastWon, reward] : cases) {
        SetBestSteps({2, best});
        EXPECT_EQ(Progress.UnpaidReward(1, lastWon), reward) << "best " << best << ", won " << lastWon;
    }
}

TEST_F(EventProgressTest, TheBestStepNeverFalls) {
    // The cases build on one another: once 3 is reached, reaching 2 leaves 3.
    for (const auto& [reached, best] : {std::pair{1, 1}, {3, 3}, {2, 3}}) {
        Progress.RecordBestStep(1, reached);
        EXPECT_EQ(Progress.BestStep(1), best);
    }
}

TEST_F(EventProgressTest, TheNextEventFollowsTheLastCompletedOne) {
    // With all six complete the next is 2, because the first two are not repeated. A seventh entry
    // is ignored, and a value above the event's length still counts as complete.
    const struct {
        std::vector<int> Best;
        int Last, Next;
    } cases[] = {{{1, 0}, -1, 0},
                 {{2, 4}, 0, 1},
                 {{2, 5, 5, 5, 5, 5}, 5, 2},
                 // Saved when the game had more events, or longer ones.
                 {{2, 5, 0, 0, 0, 0, 5}, 1, 2},
                 {{5, 0}, 0, 1}};
    for (const auto& [best, last, next] : cases) {
        SetBestSteps(best);
        EXPECT_EQ(Progress.LastCompleted(), last) << testing::PrintToString(best);
        EXPECT_EQ(Progress.Next(), next) << testing::PrintToString(best);
    }
}

TEST_F(EventProgressTest, LoopingRenewsAllButTheFirstTwoEventsAndPaysAsTheLast) {
    // Steps are otherwise worth 10 to 40, so the 500 expected at the end shows that the reward is
    // read from this scene after looping.
    Game->EventsBindInfo.PlayEventsInfo.At("space").Scenes.At(1).Reward = 500;
    SetBestSteps({2, 5, 5, 5, 5, 5});
    Saved.EventActiveLastScene.SetValue({1, 4, 4, 4, 4, 4});
    Saved.EventsShowedPrestigeDiscounts.SetValue(std::vector(6, true));
    Progress.CountStart(1);
    Progress.CountStart(2);

    Progress.LoopingEvents();

    Data reloaded(*Game, Db, DateTime());
    EXPECT_THAT(reloaded.EventsLastPlayedScenes.Value(), ElementsAre(2, 5, 0, 0, 0, 0));
    EXPECT_THAT(reloaded.EventActiveLastScene.Value(), ElementsAre(1, 4, 1, 1, 1, 1));
    EXPECT_THAT(reloaded.EventsShowedPrestigeDiscounts.Value(),
                ElementsAre(true, true, false, false, false, false));
    EventProgress progress(reloaded, Game->EventsBindInfo);
    // The result is the number of earlier starts: the second event keeps its one, the third begins
    // again from zero.
    EXPECT_EQ(progress.CountStart(1), 1U);
    EXPECT_EQ(progress.CountStart(2), 0U);
    EXPECT_EQ(progress.UnpaidReward(2, 1), 500);
}

}  // namespace

}  // namespace vellmora
