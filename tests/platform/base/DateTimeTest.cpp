/*
 * Checks that dates and time spans convert with the right rounding and stop at their limits
 * instead of overflowing. Both count ticks of 100 nanoseconds, 10'000 to a millisecond, in 64
 * bits.
 */
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellmora {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

TEST(DateTime, UnixMillisecondsRoundToTheNearest) {
    const DateTime epoch = DateTime::FromUnixMilliseconds(0);
    EXPECT_EQ(epoch.Ticks, 621'355'968'000'000'000);
    EXPECT_EQ((epoch + TimeSpan{4'999}).UnixMilliseconds(), 0);
    // Half a millisecond is 5'000 ticks and rounds up, while 4'999 ticks still round down to 0.
    EXPECT_EQ((epoch + TimeSpan{5'000}).UnixMilliseconds(), 1);
    EXPECT_EQ((epoch - TimeSpan{5'001}).UnixMilliseconds(), -1);
}

TEST(DateTime, TheLimitsSurviveTheRoundTripAndCatchEverythingBeyond) {
    for (const DateTime limit : {DateTime::Min(), DateTime::Max()}) {
        EXPECT_EQ(DateTime::FromUnixMilliseconds(limit.UnixMilliseconds()), limit);
    }
    EXPECT_EQ(DateTime::FromUnixMilliseconds(Limits::min()), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(Limits::max()), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    EXPECT_EQ(DateTime::Max().AddHours(1e300), DateTime::Max());
    // The smallest 64-bit value has no positive counterpart, so this subtraction cannot be done by
    // negating the span and adding it.
    EXPECT_EQ(DateTime::Min() - TimeSpan{Limits::min()}, DateTime::Max());
}

TEST(TimeSpan, StopsAtItsLimits) {
    EXPECT_EQ(TimeSpan::FromDays(1e30).Ticks, Limits::max());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks, 0);
    EXPECT_EQ((TimeSpan{Limits::max()} + TimeSpan{1}).Ticks, Limits::max());
    EXPECT_EQ((TimeSpan{Limits::min()} - TimeSpan{1}).Ticks, Limits::min());
}

TEST(TimeSpan, SplitsIntoItsParts) {
    const TimeSpan span = TimeSpan::FromHours(51) + TimeSpan::FromSeconds(4 * 60 + 5.9);
    // The 51 hours make 2 days and 3 hours, and the 5.9 seconds are cut to 5, not rounded.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 3, 4, 5));
}

}  // namespace
}  // namespace vellmora
