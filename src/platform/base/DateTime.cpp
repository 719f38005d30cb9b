/*
 * Converts between ticks, seconds and Unix milliseconds, and adds and subtracts times so that a
 * result stops at a limit instead of wrapping.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

constexpr std::int64_t UnixEpochMilliseconds = 62'135'596'800'000;

TimeSpan Extreme(bool positive) {
    using Limits = std::numeric_limits<std::int64_t>;
    return {positive ? Limits::max() : Limits::min()};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {Saturate<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both terms have the same sign, so the sign of `other` tells which
    // limit was passed.
    return __builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks) ? Extreme(other.Ticks > 0) : sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    return __builtin_sub_overflow(Ticks, other.Ticks, &difference.Ticks) ? Extreme(other.Ticks < 0)
                                                                         : difference;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    if (milliseconds <= Min().UnixMilliseconds()) return Min();
    // `Max` is one tick short of a whole millisecond and rounds up to it, so without this check
    // the round trip would end one tick past `Max`. Both checks also keep the arithmetic below
    // from overflowing.
    if (milliseconds >= Max().UnixMilliseconds()) return Max();
    return {(milliseconds + UnixEpochMilliseconds) * TimeSpan::TicksPerMillisecond};
}

std::int64_t DateTime::UnixMilliseconds() const {
    return (Ticks + TimeSpan::TicksPerMillisecond / 2) / TimeSpan::TicksPerMillisecond -
           UnixEpochMilliseconds;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp((TimeSpan{Ticks} + span).Ticks, Min().Ticks, Max().Ticks)};
}

}  // namespace vellmora
