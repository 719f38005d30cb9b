/*
 * Checks how the loop hands out ticks and when it asks for network time. Both tests first bring
 * the loop to a known point, a tick just fired or a time reset to Min, so that what follows can
 * only come from the frames they run.
 */
#include "core/GameContext.h"
#include "harness/Journey.h"

namespace vellmora {

namespace {

using FrameLoop = Journey;

TEST_F(FrameLoop, TheTickWaitsForAWholeStepAndDropsWhatIsLeftOver) {
    Start(Save().PastTutorial());
    std::string ticks;
    const ActionDisposable handle = GameContext::Instance->TickStream.Listen([&ticks] { ticks += 't'; });
    ASSERT_TRUE(RunUntil([&ticks] { return !ticks.empty(); }));
    // A tick has just fired, so the count towards the next one starts from zero.
    ticks.clear();
    for (int frame = 0; frame < 6; ++frame) {
        // The dot follows the frame's tick, if any. One frame of 0.2 is short of a step and two
        // are enough, so ticks fall in frames 2, 4 and 6.
        Frame(0.2f);
        ticks += '.';
    }
    handle.Dispose();
    // A carried remainder would tick in the third and the sixth frame as well.
    EXPECT_EQ(ticks, ".t..t..t.");
}

TEST_F(FrameLoop, NetworkTimeIsAskedForAgainOnceTheLoopIsBackOn) {
    Start(Save().PastTutorial());
    GameContext::Enable(false);
    GameContext::Enable(true);
    // Enabling a loop that is already on must do no harm.
    GameContext::Enable(true);
    GameContext::Instance->CurrTime = DateTime::Min();
    Wait(2);
    EXPECT_NEAR((GameContext::Instance->CurrTime - Clock.TrueTime).TotalSeconds(), 0, 1.5);

    GameContext::Enable(false);
    GameContext::Instance->CurrTime = DateTime::Min();
    Wait(3);
    EXPECT_EQ(GameContext::Instance->CurrTime, DateTime::Min());
    GameContext::Enable(true);
    Wait(0.5);
    EXPECT_NEAR((GameContext::Instance->CurrTime - Clock.TrueTime).TotalSeconds(), 0, 1.5);
}

}  // namespace

}  // namespace vellmora
