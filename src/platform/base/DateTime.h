#pragma once

#include <compare>
#include <cstdint>

namespace vellmora {

/// A length of time in ticks of 100 ns. Arithmetic stops at the limits instead of overflowing.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;

    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// The parts of "days.hours:minutes:seconds".
    int Days() const { return static_cast<int>(Ticks / TicksPerSecond / 86'400); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant, in ticks since 0001-01-01T00:00:00Z. It has no time zone, so no timer gains or loses an hour
/// when daylight saving begins or the player travels. The default, `Min`, stands for "not set".
struct DateTime {
    std::int64_t Ticks = 0;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }

    /// Anything beyond the years 1 to 9999 becomes `Min` or `Max`, and both survive the round trip.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Rounded to the nearest.
    std::int64_t UnixMilliseconds() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vellmora
