/*
 * Drives the discount cycle with made-up hours and no running game, and checks which discount
 * holds the slot and when it ends. Advance stands for time passing in play, CatchUp for a return
 * after time away and Clamp for a clock set back. All three work on the same saved data, which the
 * tests also write directly.
 */
#include "economy/logic/DiscountCycle.h"

#include <gtest/gtest.h>

#include "core/data/Data.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/store/MemoryDatabase.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {

namespace {

using enum DiscountType;

// One minute in hours, the unit of the tests' times; a pause ends this much short of its full
// length.
constexpr double Minute = 1.0 / 60;

/// The starter pack lasts 24 hours, then 12, with breaks of 48; x3 lasts 10, then 5, with breaks of 20.
struct Discounts : testing::Test {
    Discounts() {
        for (const DiscountType type : {StarterPack, X3, Prestige}) Saved.DiscountsCount.Add(type, 0);
        Saved.DiscountStarterX3.SetValue({DateTime::Min(), None});
        Saved.DiscountPrestige.SetValue({DateTime::Min(), None});
    }

    static DateTime Hour(double hour) {
        return DateTime::FromUnixMilliseconds(1'700'000'000'000).AddHours(hour);
    }

    void ExpectSlot(DiscountType type, double endHour) const {
        EXPECT_EQ(NameOf(Saved.DiscountStarterX3.Value().Type), NameOf(type));
        EXPECT_NEAR((Saved.DiscountStarterX3.Value().EndDate - Hour(0)).TotalHours(), endHour, 1e-4);
    }

    void Purchase(double hour) {
        Saved.FirstInappPurchased.SetValue(true);
        Saved.FirstInappPurchasedDate.SetValue(Hour(hour));
    }

    // The order of these three matters, since the data is built from the game data and the cycle
    // from both.
    std::shared_ptr<Gd> GameData = GameDataReader::Read(SmallGameData()).Data;
    Data Saved{*GameData, std::make_shared<MemoryDatabase>(), Hour(0)};
    DiscountCycle Cycle{Saved, *GameData};
};

TEST_F(Discounts, AlternateWithPausesAndTurnToX3AfterAPurchase) {
    Cycle.CatchUp(Hour(0));
    Cycle.Advance(Hour(23));
    ExpectSlot(StarterPack, 24);
    // In play a pause counts from the moment the end is noticed, here hour 25 and not 24. After a
    // purchase it counts from the purchase at 80, whose date is then cleared.
    Cycle.Advance(Hour(25));
    ExpectSlot(None, 25 + 48 - Minute);
    Cycle.Advance(Hour(73));
    ExpectSlot(StarterPack, 73 + 12);

    Purchase(80);
    Cycle.Advance(Hour(86));
    ExpectSlot(None, 80 + 48 - Minute);
    EXPECT_EQ(Saved.FirstInappPurchasedDate.Value(), DateTime::Min());
    Cycle.Advance(Hour(130));
    ExpectSlot(X3, 130 + 10);
}

TEST_F(Discounts, TimeAwayCountsTowardsThePause) {
    struct Case {
        double BackAt;
        bool Purchased;
        DiscountType Type;
        double End;
    };
    // Away, the pause counts from the discount's end at 24. The purchase comes last because its
    // flag stays set for later rounds.
    for (const Case& away : {Case{30, false, None, 24 + 48 - Minute}, Case{100, false, StarterPack, 100 + 12},
                             Case{30, true, X3, 30 + 10}}) {
        SCOPED_TRACE(away.End);
        Saved.DiscountStarterX3.SetValue({Hour(24), StarterPack});
        Saved.DiscountsCount.Set(StarterPack, 1);
        if (away.Purchased) Purchase(20);
        Cycle.CatchUp(Hour(away.BackAt));
        ExpectSlot(away.Type, away.End);
    }
}

TEST_F(Discounts, AClockSetBackStretchesNoneOfThem) {
    Cycle.CatchUp(Hour(0));
    Saved.DiscountPrestige.SetValue({Hour(1), Prestige});
    // The starter pack would otherwise last 124 hours from the new time. It is cut to its full 24,
    // and the prestige discount to the 1 hour passed in.
    Cycle.Clamp(Hour(-100), 1);
    ExpectSlot(StarterPack, -100 + 24);
    EXPECT_EQ(Saved.Discount.Value().Prestige.EndDate, Hour(-99));

    Cycle.Advance(Hour(-98));
    EXPECT_EQ(Saved.DiscountPrestige.Value().Type, None);
    EXPECT_EQ(Saved.DiscountsCount[Prestige], 1U);
}

}  // namespace

}  // namespace vellmora
