/*
 * Checks the rules behind the offers on small hand-made values: which pack is suggested, how
 * prices are read and written, how many videos a deficit costs, and how remaining time is shown.
 * The cases sit on both sides of each limit, so a changed comparison or rounding shows up at once.
 * The countdown texts are the one part that is checked in a started game.
 */
#include <gtest/gtest.h>

#include "ads/offers/Countdowns.h"
#include "ads/offers/discounts/DiscountWindowContainer.h"
#include "ads/offers/double_profit/UIDoubleProfitIcon.h"
#include "core/gamedata/Gd.h"
#include "flow/purchases/ProductChoice.h"
#include "harness/Journey.h"
#include "platform/online/Price.h"

namespace vellmora {

namespace {

// The pack of 1200 stands before the pack of 250 on purpose: the first pack that is enough and the
// smallest one then differ, and the two choices can be told apart.
Gd Packs() {
    Gd gd;
    const auto add = [&gd](const char* id, PurchaseCategory category, int amount) {
        gd.Purchases.push_back({.Id = id, .Amount = amount, .Category = category});
    };
    add("crystals_1", PurchaseCategory::Crystals, 100);
    add("crystals_6", PurchaseCategory::Crystals, 1200);
    add("crystals_2", PurchaseCategory::Crystals, 250);
    add("briefcase", PurchaseCategory::Cash, 10);
    add("pallet_forcrystals", PurchaseCategory::Cash, 100);
    return gd;
}

TEST(ProductChoice, TheMenuSuggestsTheFirstCrystalPackThatIsEnough) {
    const Gd gd = Packs();
    // List order decides: 101 gets the pack of 1200, although 250 would do. The last argument
    // multiplies a pack, so 3 * 100 covers 300. If no pack is enough, the largest is suggested,
    // and without packs there is none.
    EXPECT_EQ(FirstCrystalPackFor(gd, 100, 1)->Amount, 100);
    EXPECT_EQ(FirstCrystalPackFor(gd, 101, 1)->Amount, 1200);
    EXPECT_EQ(FirstCrystalPackFor(gd, 300, 3)->Amount, 100);
    EXPECT_EQ(FirstCrystalPackFor(gd, 1e9, 1)->Id, "crystals_6");
    EXPECT_EQ(FirstCrystalPackFor(Gd(), 1, 1), nullptr);
}

TEST(ProductChoice, AWindowOffersTheSmallestPackThatLeavesSomethingOver) {
    const Gd gd = Packs();
    // The pack has to exceed what is missing: 99 gets 100, but exactly 100 gets 250. With a
    // multiplier of 3, the pack of 100 gives 300 and covers 120. Nothing exceeds 1200, so the
    // largest pack is the fallback.
    const struct {
        int Missing, Multiplier, Amount;
    } cases[] = {{-5, 1, 100}, {99, 1, 100}, {100, 1, 250}, {120, 3, 100}, {250, 1, 1200}, {1200, 1, 1200}};
    for (const auto& [missing, multiplier, amount] : cases) {
        EXPECT_EQ(SmallestCrystalPackAbove(gd, missing, multiplier)->Amount, amount) << missing;
    }
    EXPECT_EQ(SmallestCrystalPackAbove(Gd(), 1, 1), nullptr);
}

TEST(ProductChoice, ACashPackCountsTogetherWithTheMoneyHeld) {
    const Gd gd = Packs();
    // The pack's amount is multiplied by the last argument and added to the money held: 20 + 10 *
    // 5 = 70 is just enough, and 71 needs the next pack.
    EXPECT_EQ(FirstCashPackFor(gd, 70, 20, 5)->Id, "briefcase");
    EXPECT_EQ(FirstCashPackFor(gd, 71, 20, 5)->Id, "pallet_forcrystals");
    EXPECT_EQ(FirstCashPackFor(gd, 1e30, 20, 5)->Id, "pallet_forcrystals");
}

TEST(Price, ReadsWhatItWritesAndNothingElse) {
    for (const char* text : {"1.99EUR", "5USD", "0.5GBP"}) EXPECT_EQ(Price::Parse(text).value().Text(), text);
    for (const char* text : {"", "USD", "45", "3000", "freeUSD", "-1USD", "infUSD"})
        EXPECT_FALSE(Price::Parse(text)) << text;
    // Amounts are rounded to cents when written: 3.988 becomes 3.99.
    EXPECT_EQ((Price{2 * 1.994, "EUR"}.Text()), "3.99EUR");
}

TEST(Price, ShowsAPriceTagWithTheCurrencysSignOrCode) {
    // A sign goes before the amount, a code after it with a space. Whole amounts have no decimals,
    // others have two.
    const std::pair<Price, const char*> cases[] = {{{9.99, "USD"}, "$9.99"},
                                                   {{5, "EUR"}, "€5"},
                                                   {{0.5, "GBP"}, "£0.50"},
                                                   {{2 * 1.994, "CHF"}, "3.99 CHF"}};
    for (const auto& [price, shown] : cases) {
        EXPECT_EQ(price.Shown(), shown) << price.Text();
        EXPECT_EQ(Price::ParseShown(shown).value().Text(), price.Text()) << shown;
    }
    for (const char* tag : {"", "$", "2.99", "2.99 usd", "$free"})
        EXPECT_FALSE(Price::ParseShown(tag)) << tag;
}

TEST(PrestigeOffer, NeedsMoreVideosForALargerDeficit) {
    // The limits belong to the smaller count: 200 still takes one video and 3500 two.
    const std::pair<double, int> cases[] = {{1, 1}, {200, 1}, {200.5, 2}, {3500, 2}, {3500.5, 3}};
    for (const auto& [deficit, videos] : cases) {
        EXPECT_EQ(DiscountWindowPrestigeContainer{.Reward = deficit}.VideosNeeded(), videos) << deficit;
    }
}

TEST(DoubleProfitIcon, ShowsAStepForEveryTenMinutesBegun) {
    // Seconds are divided by 600 and rounded up, so 601 is step 2. Step 6 is the last, even for a
    // time too large for an int.
    const std::pair<float, int> cases[] = {{0, 0},    {1, 1},    {600, 1},  {601, 2},
                                           {3000, 5}, {3001, 6}, {1e20f, 6}};
    for (const auto& [seconds, step] : cases)
        EXPECT_EQ(UIDoubleProfitIcon::StepFor(seconds), step) << seconds;
}

TEST_F(Journey, OfferCountdownsChangeTheirUnitsAndStopAtZero) {
    Start(Save().PastTutorial());
    // Clock and TwoUnits cut off what is left over, while Minutes rounds up: 86370 seconds are
    // 23:59:30, shown as 23h:59m and as 24h: 0m. Time that has already run out counts as zero.
    const struct {
        double Seconds;
        const char *Clock, *TwoUnits, *Minutes;
    } cases[] = {{86'370, "23:59:30", "23h:59m", "24h: 0m"},
                 {3909.9, "1:05:09", "1h:05m", "1h: 6m"},
                 {3599, "0:59:59", "59m:59s", "1h: 0m"},
                 {5, "0:00:05", "0m:05s", "0h: 1m"},
                 {-70, "0:00:00", "0m:00s", "0h: 0m"}};
    for (const auto& expected : cases) {
        const TimeSpan left = TimeSpan::FromSeconds(expected.Seconds);
        EXPECT_EQ(ClockText(left), expected.Clock);
        EXPECT_EQ(TwoUnitsText(left), expected.TwoUnits);
        EXPECT_EQ(HoursAndMinutesText(left), expected.Minutes);
    }
}

}  // namespace

}  // namespace vellmora
