/*
 * Sets money and crystals on the running main screen and, one frame later, checks both counters'
 * texts and that no text is cramped.
 */
#include <gmock/gmock.h>

#include "economy/logic/EconomyJourney.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

using TopBar = EconomyJourney;

// Money switches form between 999999999 and 1e9, crystals between 9999 and 10000. An abbreviation
// keeps at most one decimal: 12345 reads 12.3K, and 10001 reads 10K.
TEST_F(TopBar, CountersTurnToAbbreviationsAtTheirLimits) {
    Begin(Settled());
    const struct {
        double Money;
        std::int64_t Crystals;
        const char *MoneyText, *CrystalsText;
    } cases[] = {
        {999'999'999, 9'999, "999999999", "9999"},
        {1e9, 10'000, "1B", "10K"},
        // Money is counted up to the next whole unit, whichever way it is shown.
        {999'999'998.2, 12'345, "999999999", "12.3K"},
        {1'234'500'001, 10'001, "1.2B", "10K"},
    };
    Data& data = TheData();
    for (const auto& c : cases) {
        data.Money.SetValue(c.Money);
        data.Crystals.SetValue(c.Crystals);
        Frame();
        EXPECT_EQ(TextOf("TopBar/Money"), c.MoneyText) << c.Money;
        EXPECT_EQ(TextOf("TopBar/Crystals"), c.CrystalsText) << c.Crystals;
        EXPECT_THAT(CrampedTexts(), testing::IsEmpty()) << c.MoneyText;
    }
}

}  // namespace

}  // namespace vellmora
