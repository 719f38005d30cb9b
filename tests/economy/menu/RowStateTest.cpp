/*
 * Tabulates how a row of the menu looks for a given level, price and amount of money, calling the
 * look functions directly without starting a game. Each case compares the whole RowLook, so a
 * field that a case leaves out must come back with its default value.
 */
#include "economy/menu/RowState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellmora {

namespace {

using enum ElementButtonColorType;
using enum MenuItemState;

TEST(RowState, ABuildingShowsWhetherItIsFinishedOpenAndPaidFor) {
    struct Case {
        int Level;
        double Price;
        bool Open;
        RowLook Look;
    };
    constexpr double Money = 100;
    // Money equal to the price is enough: 100 of 100 is blue, 101 is red. A closed building keeps
    // the colour that its price gives it and turns grey besides. From level 3 on, neither the
    // price nor being open matters.
    const Case cases[] = {
        {0, 100, true, {.State = AVAILABLE, .Color = Blue}},
        {2, 101, true, {.State = NOT_MONEY, .Color = Red}},
        {1, 50, false, {.State = LOCKED, .Color = Blue, .Gray = true}},
        {0, 101, false, {.State = LOCKED, .Color = Red, .Gray = true}},
        {3, 50, true, {.Color = Green}},
        {3, 500, false, {.Color = Green}},
        {4, 500, true, {.Color = Green}},
    };
    for (const auto& [level, price, open, look] : cases) {
        EXPECT_EQ(BuildingLook(level, price, Money, open), look)
            << "level " << level << ", price " << price << (open ? ", open" : ", closed");
    }
}

TEST(RowState, AnUpgradeIsLockedOnlyBeyondTheLargestCashPack) {
    struct Case {
        double Price;
        RowLook Look;
    };
    constexpr double Money = 100;
    constexpr double MaxReward = 50;
    // With 100 held and a largest pack of 50, a price of 149 is still within reach and only turns
    // red; 150, exactly the sum of the two, is already locked.
    const Case cases[] = {
        {100, {.State = AVAILABLE, .Color = Blue}},
        {149, {.State = NOT_MONEY, .Color = Red}},
        {150, {.State = LOCKED, .Color = Red, .Gray = true}},
        {INFINITY, {.State = LOCKED, .Color = Red, .Gray = true}},
    };
    for (const auto& [price, look] : cases) EXPECT_EQ(UpgradeLook(price, Money, MaxReward), look) << price;
}

}  // namespace

}  // namespace vellmora
