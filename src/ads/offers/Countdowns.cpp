/*
 * Turns a remaining time span into display text in three layouts: two cut it to whole seconds, the
 * third rounds up to minutes.
 */
#include "ads/offers/Countdowns.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/gamedata/Localize.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

// Drops the fraction and stops at zero, so an offer past its end does not read as a negative time.
std::int64_t WholeSeconds(TimeSpan left) {
    return std::max<std::int64_t>(left.Ticks / TimeSpan::TicksPerSecond, 0);
}

}  // namespace

std::string ClockText(TimeSpan left, int hourDigits) {
    const std::int64_t seconds = WholeSeconds(left);
    return fmt::format("{:0{}}:{:02}:{:02}", seconds / 3600, hourDigits, seconds / 60 % 60, seconds % 60);
}

std::string TwoUnitsText(TimeSpan left) {
    const std::int64_t seconds = WholeSeconds(left);
    const bool hours = seconds >= 3600;
    // 7500 s become 125 minutes, split into 2 and 05; 125 s stay seconds and split into 2 and 05
    // as well.
    const std::int64_t smallUnits = hours ? seconds / 60 : seconds;
    return fmt::format("{}{}:{:02}{}", smallUnits / 60, Localize(hours ? "hour" : "min"), smallUnits % 60,
                       Localize(hours ? "min" : "sec"));
}

std::string HoursAndMinutesText(TimeSpan left) {
    // 61.2 minutes become 62, written as 1 hour and 2 minutes.
    const auto minutes = Saturate<std::int64_t>(std::ceil(std::max(left.TotalMinutes(), 0.0)));
    return fmt::format("{}{}: {}{}", minutes / 60, Localize("hour"), minutes % 60, Localize("min"));
}

}  // namespace vellmora
