#pragma once

#include <cstdint>
#include <string>

#include "platform/base/DateTime.h"

namespace vellmora {

// How the offers write the time that they have left. None goes below zero.

/// Seconds between two refreshes of a countdown that is not redrawn every frame.
inline constexpr float CountdownStep = 0.3f;

/// "1:05:09", or "01:05:09" with two digits for the hours.
std::string ClockText(TimeSpan left, int hourDigits = 1);
/// "47h:05m" from one hour on, "59m:09s" below it.
std::string TwoUnitsText(TimeSpan left);
/// "23h: 5m", rounded up to the minute.
std::string HoursAndMinutesText(TimeSpan left);

}  // namespace vellmora
