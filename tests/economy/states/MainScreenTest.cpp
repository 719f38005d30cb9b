/*
 * Walks the bottom tabs: one tab switches to another, a second tap on the same tab or the back key
 * closes the list, and a swipe on the stack pays again afterwards.
 */
#include "economy/logic/EconomyJourney.h"

namespace vellmora {

namespace {

using MainScreen = EconomyJourney;

TEST_F(MainScreen, TabsOpenSwitchAndCloseTheListAndTheStackRestsMeanwhile) {
    Begin(Settled());
    Tap("BottomBar/Business");
    Wait(0.5);
    Tap("BottomBar/Buildings");
    EXPECT_EQ(StateName(), "ShowMenuState");
    EXPECT_FALSE(TheData().MoneyActive.Active());
    Tap("BottomBar/Buildings");
    EXPECT_EQ(StateName(), "GameState");

    Wait(0.5);
    Tap("BottomBar/Shop");
    Wait(0.5);
    Back();
    EXPECT_EQ(StateName(), "GameState");
    Wait(1);
    EXPECT_EQ(SwipeGain(), 1);
}

}  // namespace

}  // namespace vellmora
