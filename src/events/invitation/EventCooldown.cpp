/*
 * Keeps the cooldown as a saved end time, compared with the current time.
 */
#include "events/invitation/EventCooldown.h"

#include <fmt/core.h>

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/engine/Time.h"

namespace vellmora {

void EventCooldown::Begin() {
    // Despite the field's name, the value is the moment the pause ends.
    TheData().EventStartTimer2.SaveWithCheck(Time::Now().AddMinutes(Minutes));
}

void EventCooldown::Cancel() {
    // The minimum date is always in the past, so IsRunning turns false at once.
    TheData().EventStartTimer2.SaveWithCheck(DateTime::Min());
    TheData().NextShowingEventWindow.SetValue(DateTime::Max());
}

bool EventCooldown::IsRunning() {
    return TheData().EventStartTimer2.Value() > Time::Now();
}

std::string EventCooldown::Countdown() {
    const TimeSpan left = TheData().EventStartTimer2.Value() - Time::Now();
    return fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace vellmora
