/*
 * Empties the safe in a played journey and checks that the money, the safe and the revenue report
 * change together and survive a kill.
 */
#include "core/data/Data.h"
#include "harness/Journey.h"

namespace vellmora {

namespace {

using SafeGrab = Journey;

TEST_F(SafeGrab, EmptyingTheSafeMovesEverySumAtOnceAndCountsTheDoubledPartOnce) {
    Start(Save().PastTutorial().Money(1000).With([](Data& data) { data.SafeMoney.SetValue(300); }));
    const auto doubledPartReported = [] { return TheData().SessionRevenue.at("safe adv x2 income").Value(); };
    TheData().GrabPassive(2);
    EXPECT_EQ(doubledPartReported(), 300);
    EXPECT_EQ(TheData().SafeRevenue.at(SessionSafeRevenueType::X2Income).Value(), 0);

    // The frame's writes reach the file, and no save pass comes before the kill.
    Frame();
    KillAndRestart();
    // 1000 + 300 * 2 = 1600, while the report counts just the extra 300.
    EXPECT_EQ(Money(), 1600);
    EXPECT_EQ(TheData().SafeMoney.Value(), 0);
    EXPECT_EQ(doubledPartReported(), 300);

    TheData().SafeMoney.SetValue(300);
    // A ratio below 1 still pays the full 300 and adds nothing to the report.
    TheData().GrabPassive(0.5);
    EXPECT_EQ(Money(), 1900);
    EXPECT_EQ(doubledPartReported(), 300);
}

}  // namespace

}  // namespace vellmora
