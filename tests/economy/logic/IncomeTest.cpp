/*
 * Checks what swipes, businesses and the safe earn, and to which source the money is booked,
 * including across kills, restarts and clock changes. Most tests read a balance or a booked
 * revenue, let one swipe or payment happen and compare the difference. Levels, ratios and timers
 * are written straight into the game's data, so an expected sum follows from a few factors.
 */
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "economy/logic/EconomyJourney.h"
#include "economy/logic/Logic.h"
#include "flow/tutorial/PrestigeTutorialState.h"
#include "local/LocalServices.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using Income = EconomyJourney;

// The state at the moment of saving, against which the safe's later gain is measured.
struct Saved {
    double Safe;
    DateTime At;
};

/// Saves the game with double profit running for that many seconds more, as a close would leave it, for the
/// frame's end to commit.
Saved SaveWithDoubleProfit(float left, DateTime now) {
    Data& data = TheData();
    // The remaining time and the end stamp describe the same moment in two ways and have to agree,
    // so both are derived from the same values.
    data.DoubleProfitRemainTime.SetValue(left);
    data.DoubleProfitEndTimeStamp.SetValue(now.AddSeconds(left));
    data.SaveAll();
    return {data.SafeMoney.Value(), now};
}

TEST_F(Income, AStreakClimbsFromX1ToX5AndAPauseEndsIt) {
    Begin(Settled());
    for (int swipe = 1; swipe <= 75; ++swipe) {
        const int expected = swipe < 10 ? 1 : swipe < 30 ? 2 : swipe < 50 ? 3 : 5;
        ASSERT_EQ(SwipeGain(), expected) << "swipe " << swipe;
        if (swipe == 29 || swipe == 49) EXPECT_EQ(IsVisible("Boosters/Stocks"), swipe == 29);
    }
    // Swipes 30 to 49 pay 20 x 3 = 60, and swipes 50 to 75 pay 26 x 5 = 130.
    EXPECT_EQ(Revenue("swipe x3"), 60);
    EXPECT_EQ(Revenue("swipe x5 hand"), 130);

    // After the pause the booster buttons are back, and the streak counts from its beginning, with
    // the tenth swipe the first to pay 2.
    Wait(1.2);
    EXPECT_TRUE(CanTap("Boosters/Stocks"));
    for (int swipe = 1; swipe <= 10; ++swipe) ASSERT_EQ(SwipeGain(), swipe < 10 ? 1 : 2) << "swipe " << swipe;
}

TEST_F(Income, AClockSetBackEndsTheStreakAsAPauseDoes) {
    Begin(Settled());
    for (int swipe = 1; swipe <= 30; ++swipe) Swipe();
    ASSERT_EQ(TheData().Multiplier.Value(), 3);
    // The clock now lies an hour before the last swipe, so the time since then comes out negative
    // and must still count as a pause.
    Clock.Skew = TimeSpan::FromHours(-1);
    Wait(1.2);
    EXPECT_EQ(TheData().Multiplier.Value(), 1);
    EXPECT_TRUE(CanTap("Boosters/Stocks"));
}

TEST_F(Income, EachBonusOfASwipeIsBookedToItsOwnSource) {
    Begin(Settled().Level(Bu, 2, 1));
    Data& data = TheData();
    data.CurrentPrestigeInfo.IncomeMod.SetValue(1.5);
    data.DoubleProfitRatio.SetValue(2);
    data.BuNonConsumableRatio.SetValue(1.2);
    data.Multiplier.SetValue(2);

    // The banknote is worth 100 here. With the streak and the prestige bonus it pays 100 x 2 x 1.5
    // = 300, double profit adds another 300, and the boost of 1.2 adds 120 on those 600, making
    // 720.
    TheEvents().MoneySwap.Send(true);
    EXPECT_DOUBLE_EQ(Money(), 720);
    EXPECT_DOUBLE_EQ(Revenue("swipe x2"), 300);
    EXPECT_DOUBLE_EQ(Revenue("double profit"), 300);
    EXPECT_DOUBLE_EQ(Revenue("do_press"), 120);

    TheFsm().CurrentState->GoTo<PrestigeTutorialState>();
    // A swipe that arrives during the tutorial pays nothing.
    TheEvents().MoneySwap.Send(true);
    EXPECT_DOUBLE_EQ(Money(), 720);
}

TEST_F(Income, BusinessesPayOnceASecondAndALongFrameIsPaidOffOverTheNextOnes) {
    Begin(Earning());
    ASSERT_EQ(NextPayment(), 10);
    const double start = Money();
    Wait(3.5);
    EXPECT_EQ(Money() - start, 30);

    // Half a second was left over, so 4.7 seconds are now due, but a frame pays for one at most.
    // The next three short frames pay the other three, and the last finds only a fraction of a
    // second.
    Frame(4.2f);
    EXPECT_EQ(Money() - start, 40);
    for (const double paid : {50, 60, 70, 70}) {
        Frame(0.001f);
        EXPECT_EQ(Money() - start, paid);
    }
}

TEST_F(Income, APermanentBoostsShareIsBookedApartAndSpendingLowersNoTotal) {
    Begin(Settled().Level(Pu, 1, 2).With([](Data& data) { data.NonConsumableInShop.Set(Pu, 1); }));
    // Payments may have been made while the game was starting, so both sources are compared with
    // these figures.
    const double simple = Revenue("passive simple");
    const double boost = Revenue("do_mall");
    EXPECT_EQ(NextPayment(), 30);
    EXPECT_EQ(Revenue("passive simple") - simple, 20);
    EXPECT_EQ(Revenue("do_mall") - boost, 10);

    // The double profit is a factor of the businesses' income and is booked with it, unlike a swipe's.
    TheData().DoubleProfitRatio.SetValue(2);
    EXPECT_EQ(NextPayment(), 60);
    EXPECT_EQ(Revenue("passive simple") - simple, 20 + 40);
    EXPECT_EQ(Revenue("do_mall") - boost, 10 + 20);
    EXPECT_EQ(Revenue("double profit"), 0);

    const double earned = Money();
    TheData().Money.SetValue(0);
    EXPECT_EQ(TheData().TotalReceivedMoney.Value(), earned);
    EXPECT_EQ(TheData().sessionTotalReceive.Value(), earned);
}

TEST_F(Income, TheBanknoteAndTheSafeFollowLevelsAndMultipliers) {
    Begin(Settled().Level(Bu, 0, 3).Level(Bu, 1, 2).Level(Su, 0, 1));
    Data& data = TheData();
    EXPECT_EQ(data.BilletIndex.Value(), 4);
    EXPECT_EQ(data.BilletAmmount.Value(), 20);
    EXPECT_EQ(data.MaxBuLearned.Value(), 1);

    data.Level(Su, 1).SetValue(1);
    EXPECT_EQ(data.TotalSafeSpeed.Value(), 3600);
    EXPECT_EQ(data.TotalSafeCapacity.Value(), 11'000);

    // Double profit speeds up the safe but does not enlarge it; the capacity has a doubling of its
    // own. In the end both grow by 2 x 3 x 1.5 = 9, to 32,400 and 99,000.
    data.DoubleProfitRatio.SetValue(2);
    EXPECT_EQ(data.TotalSafeCapacity.Value(), 11'000);
    data.DoubleSafeCapacity.SetValue(true);
    data.CurrentPrestigeInfo.IncomeMod.SetValue(3);
    data.NonConsumableInShop.Set(Su, 1);
    Context::Current().Logic.InitNonConsumableRatios();
    EXPECT_EQ(data.TotalSafeSpeed.Value(), 3600 * 2 * 3 * 1.5);
    EXPECT_EQ(data.TotalSafeCapacity.Value(), 11'000 * 2 * 3 * 1.5);
}

TEST_F(Income, AKillCostsAtMostTheIncomeSinceTheAutosave) {
    Begin(Earning());
    Fidget(25);
    const double atKill = Money();
    // No orderly close comes first. About 250 has been earned by now, and at least 190 of it has
    // to be in the last autosave.
    KillAndRestart();
    EXPECT_GE(Money(), 190);
    EXPECT_LT(Money(), atKill);
}

// The score is a 64-bit integer, whose top is near 9.2e18, so 1e30 has to be capped before it is
// converted.
TEST_F(Income, AFortuneBeyondTheLeaderboardsRangeIsReportedAsItsTop) {
    Begin(Settled());
    TheData().Money.Add(1e30);
    Wait(31);
    EXPECT_EQ(Services().Games.BestScore(Settings.LeaderboardId), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Income, DoubleProfitRunsOnWhileTheGameIsClosedAndThenEnds) {
    Begin(Earning());
    TheData().DoubleProfitRemainTime.SetValue(100);
    TheData().DoubleProfitEndTimeStamp.SetValue(Clock.Now().AddSeconds(100));
    TheData().SaveAll();
    Frame();
    EXPECT_EQ(NextPayment(), 20);

    Restart(30);
    const double toEnd = (TheData().DoubleProfitEndTimeStamp.Value() - Clock.Now()).TotalSeconds();
    // Of the 100 seconds, 30 went by while closed and a few in play, which leaves about 67.
    EXPECT_NEAR(toEnd, 67, 3);
    EXPECT_NEAR(TheData().DoubleProfitRemainTime.Value(), toEnd, 0.1);
    EXPECT_EQ(NextPayment(), 20);

    // Measured against a clock five hours back, the saved end would lie hours ahead. The boost
    // must still be over after 71 more seconds of play.
    Clock.Skew = TimeSpan::FromHours(-5);
    Restart();
    Fidget(71);
    EXPECT_EQ(TheData().DoubleProfitRemainTime.Value(), 0) << "a clock set back lengthens nothing";
    EXPECT_EQ(NextPayment(), 10);
}

// The safe gains 1 for each second since the save and 1 more for each of the boost's 100. Back
// 3600 seconds after the end, that makes about 3700 + 6 + 100. A return one second early leaves
// that second to be played out during the wait.
TEST_F(Income, DoubleProfitThatEndsAboutTheReturnIsPaidToTheSafeOnceAndThenIsOff) {
    // A safe that fills by 1 a second.
    Begin(Earning().Level(Su, 0, 1).Level(Su, 1, 1));
    constexpr float Left = 100;
    for (const double pastTheEnd : {-1.0, 0.0, 1.0, 3600.0}) {
        SCOPED_TRACE(testing::Message() << "back " << pastTheEnd << " s after the end");
        const auto [safe, saved] = SaveWithDoubleProfit(Left, Clock.Now());
        Frame();

        Restart(Left + pastTheEnd);
        Wait(6);
        // However the boost's time fell between closed and open, it adds its seconds once.
        const double secondsSince = (Clock.Now() - saved).TotalSeconds();
        EXPECT_NEAR(TheData().SafeMoney.Value() - safe, secondsSince + Left, 0.5);
        EXPECT_EQ(TheData().DoubleProfitRemainTime.Value(), 0);
        EXPECT_EQ(NextPayment(), 10);
    }
}

TEST_F(Income, DoubleProfitThatRanWhileClosedIsPaidToTheSafeOnceHoweverSoonThePlayerReturns) {
    // A safe that fills by 1 a second, and by 2 with the boost, which outlasts every row.
    Begin(Earning().Level(Su, 0, 1).Level(Su, 1, 1));
    constexpr float Left = 3600;
    const struct {
        double Closed;
        double PausedAfter;
    } returns[] = {{30, 600}, {30, 0}, {120, 600}};
    for (const auto& [closed, pausedAfter] : returns) {
        SCOPED_TRACE(testing::Message() << "closed " << closed << " s, then paused " << pausedAfter << " s");
        const auto [safe, saved] = SaveWithDoubleProfit(Left, Clock.Now());
        Frame();

        Restart(closed);
        Wait(6);
        // The pause gives the game a second chance to pay for time away. In the first row about 30
        // + 6 + 600 + 6 = 642 seconds pass, so the safe must gain about 1284; paying the closed
        // time again would exceed that.
        Pause();
        PassTime(pausedAfter);
        Resume();
        Wait(6);
        // The boost ran all along, while closed, open and paused alike.
        const double secondsSince = (Clock.Now() - saved).TotalSeconds();
        EXPECT_NEAR(TheData().SafeMoney.Value() - safe, 2 * secondsSince, 1);
    }
}

}  // namespace

}  // namespace vellmora
