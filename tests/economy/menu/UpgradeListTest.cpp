/*
 * Buys levels and the permanent boost in the three upgrade tabs, and checks prices, row colours,
 * money and income. Apart from the draw call test, the games run on the small game data, whose
 * round prices let the amounts be followed by hand. Tests change the money or a price in the
 * running game to see the rows follow, and restart it where a purchase has to last.
 */
#include <cmath>

#include "economy/menu/MenuJourney.h"
#include "platform/base/Numbers.h"
#include "platform/device/DrawList.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using enum ElementButtonColorType;
using UpgradeList = MenuJourney;

TEST_F(UpgradeList, ALevelOfEachListRaisesItsIncomeAndSurvivesAKill) {
    StartOn("Safe", Save().Money(330));
    Tap("Menu/Row0");
    Open("Buildings");
    Tap("Menu/Row0");
    Open("Business");
    EXPECT_EQ(TextOf("Menu/Row0/Price"), "$80");
    // The Buildings list shown just before has a row with this index; it must not linger in the
    // shorter Business list.
    EXPECT_FALSE(IsVisible("Menu/Row3"));
    // The safe and building levels took 250 of the 330, which leaves exactly the price of the
    // first business level.
    ASSERT_EQ(Money(), 80);
    Tap("Menu/Row0");
    EXPECT_EQ(TextOf("Menu/Row0/Level"), "1");
    EXPECT_EQ(TextOf("Menu/Row0/Price"), "$200");

    KillAndRestart();
    EXPECT_EQ(Level(Pu, 0), 1);
    EXPECT_EQ(TheData().TotalSafeSpeed.Value(), 3600);
    EXPECT_EQ(TheData().BilletAmmount.Value(), 2);
    // The last 80 were spent before the kill, so anything held now was earned since, at about 1 a
    // second.
    const double before = Money();
    EXPECT_LT(before, 10);
    Wait(5);
    EXPECT_NEAR(Money() - before, 5, 1);
}

TEST_F(UpgradeList, ARowFollowsTheMoneyAndOnlyAReachableOneSuggestsCash) {
    StartOn("Business", Save().Money(79));
    EXPECT_EQ(Row(0).ButtonColorType(), Red);
    TheData().Money.SetValue(80);
    EXPECT_EQ(Row(0).ButtonColorType(), Blue);

    MenuItemLevel& level = TheData().Level(Pu, 1);
    // A price equal to the money plus the largest reward is the first that is out of reach. One
    // less, set further down, makes the row offer cash instead of ignoring the tap.
    level.SetPrice(Money() + TheData().MaxReward.Value());
    EXPECT_TRUE(Row(1).IsGray());
    Tap("Menu/Row1");
    EXPECT_EQ(StateName(), "ShowMenuState");

    level.SetPrice(level.Price.Value() - 1);
    EXPECT_FALSE(Row(1).IsGray());
    Tap("Menu/Row1");
    EXPECT_EQ(StateName(), "SuggestInAppState");
}

TEST_F(UpgradeList, BuildingsAreRaisedInOrderAndStopAtTheThirdLevel) {
    // Building 1 is one level short of its maximum, which keeps building 2 closed. The million
    // covers its price, so its row is blue and grey at once.
    StartOn("Buildings", Save().Money(1e6).Level(Bu, 0, 3).Level(Bu, 1, 2));
    EXPECT_EQ(Row(0).ButtonColorType(), Green);
    EXPECT_EQ(TextOf("Menu/Row0/Level"), "MAX");
    EXPECT_TRUE(Row(2).IsGray());
    EXPECT_EQ(Row(2).ButtonColorType(), Blue);
    Tap("Menu/Row0");
    Tap("Menu/Row2");
    EXPECT_EQ(Money(), 1e6);

    Tap("Menu/Row1");
    EXPECT_FALSE(Row(2).IsGray());
    EXPECT_TRUE(Row(3).IsGray());
    Tap("Menu/Row2");
    EXPECT_EQ(Level(Bu, 2), 1);
}

TEST_F(UpgradeList, APriceBeyondEveryNumberIsNeverPaid) {
    StartOn("Business", Save().Money(INFINITY).Level(Pu, 0, 100'000));
    // At this level the price has overflowed to infinity. The money is infinite too, so a plain
    // comparison of the two would let the purchase through.
    ASSERT_EQ(TheData().Level(Pu, 0).Price.Value(), INFINITY);
    EXPECT_EQ(TextOf("Menu/Row0/Price"), "$1.8e308");
    EXPECT_TRUE(Row(0).IsGray());
    Tap("Menu/Row0");
    EXPECT_EQ(Level(Pu, 0), 100'000);
    // Nothing was paid; an income added since stops the fortune at the largest amount.
    EXPECT_GE(Money(), LargestAmount);
}

TEST_F(UpgradeList, ABouncingFingerBuysOnce) {
    // Enough for both levels, so the second tap is not refused for lack of money.
    StartOn("Business", Save().Money(1000));
    const Vec2 row = Row(0).Owner().ScreenBounds().Center();
    TapAt(row);
    TapAt(row);
    EXPECT_EQ(Level(Pu, 0), 1);
    // A tap that follows another at once is dropped as a bounce; after this pause the next one
    // counts again.
    Wait(0.2);
    TapAt(row);
    EXPECT_EQ(Level(Pu, 0), 2);
}

TEST_F(UpgradeList, ThePermanentBoostGrowsDearerUpToItsMaximum) {
    StartOn("Business", Save().Crystals(1000).Level(Pu, 0, 2));
    const Vec2 boost = FindOnScreen("Menu/Boost")->ScreenBounds().Center();
    // Starts on the boost but moves on by 40, so it has to count as scrolling and not as a press.
    Drag(boost, boost + Vec2{0, 40});
    EXPECT_EQ(Crystals(), 1000);

    // The levels cost 100, 150 and 225, each half as much again as the last. The fourth tap finds
    // the boost at its maximum and takes nothing.
    for (const int left : {900, 750, 525, 525}) {
        Tap("Menu/Boost");
        EXPECT_EQ(Crystals(), left);
    }
    EXPECT_EQ(TextOf("Menu/Boost/Level"), "MAX");
    EXPECT_EQ(TextOf("Menu/Boost/Title"), "Businesses +150% for good");
    KillAndRestart();
    EXPECT_EQ(Crystals(), 525);
    // A base income of 2 raised by 150% is 2 * 2.5 = 5.
    EXPECT_EQ(TheData().PassiveRevenue.Value(), 5);
}

TEST_F(UpgradeList, ThePermanentBoostTakesTheLastCrystalsAndOneCrystalShortSuggestsAPack) {
    StartOn("Business", Save().Crystals(99).Level(Pu, 0, 2));
    // The refused purchase comes first, because it leaves the boost unbought and its price at 100
    // for the second pass.
    for (const auto& [crystals, bought] : {std::pair{99, false}, std::pair{100, true}}) {
        SCOPED_TRACE(testing::Message() << crystals << " crystals");
        TheData().Crystals.SetValue(crystals);
        Tap("Menu/Boost");
        EXPECT_EQ(StateName(), bought ? "ShowMenuState" : "SuggestInAppState");
        EXPECT_EQ(Crystals(), bought ? 0 : crystals);
        EXPECT_EQ(TheData().NonConsumableInShop[Pu], bought ? 1 : 0);
        if (!bought) {
            Wait(1);
            Tap("Suggest/Close");
        }
        WaitForState("ShowMenuState");
    }
}

TEST_F(UpgradeList, EveryTabTakesAtMostTwentyDrawCalls) {
    // Started without the small game data, so that the lists are measured at their real length.
    Start(Save().PastTutorial().Money(1000));
    for (const std::string tab : {"Business", "Safe", "Buildings", "Shop"}) {
        Open(tab);
        const auto calls = Engine::Current().BuildDrawList().Batches.size();
        // Puts the number into the test report, where growth can be seen before it reaches the
        // limit.
        RecordProperty(tab, static_cast<int>(calls));
        EXPECT_LE(calls, 20U) << tab;
    }
}

}  // namespace

}  // namespace vellmora
