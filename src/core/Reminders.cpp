/*
 * Schedules the player's reminders when the game is paused and cancels them when it comes back.
 * The delays come from the end of a sale, from the hours in the game data and from the time until
 * the safe is full. All of them go through Push, which looks up the texts and turns the delay into
 * a clock time.
 */
#include "core/Reminders.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "economy/safe/SafeIconController.h"
#include "platform/device/Devices.h"
#include "platform/device/Notifier.h"
#include "platform/engine/Time.h"

namespace vellmora {

namespace {

constexpr const char* ChannelId = "channel_id";
constexpr int HighImportance = 4;
constexpr double ShortestDelaySeconds = 10;
constexpr double LongestSafeDelayDays = 35;

void Push(const std::string& key, TimeSpan delay) {
    // Also drops moments already past: a sale due an hour ago gives -3600 seconds. A delay of
    // exactly 10 seconds is dropped too.
    if (delay.TotalSeconds() <= ShortestDelaySeconds) return;
    Device().Notifier.Schedule({.ChannelId = ChannelId,
                                .Title = Localize("push_title"),
                                .Text = Localize(key),
                                .FireTime = Time::Now() + delay,
                                .SmallIcon = "icon_0",
                                .LargeIcon = "icon_1",
                                .Accent = Color::Hex(0xff5c89)});
}

TimeSpan UntilNextSale() {
    const DiscountElement& discount = TheData().DiscountStarterX3.Value();
    // The break counts from the end of the current discount: an end in 2 hours with a break of 24
    // gives 26 hours. Type None skips the table lookup and adds no break.
    const int pause = discount.Type == DiscountType::None ? 0 : TheGd().DiscountInfo.At(discount.Type).Break;
    return discount.EndDate.AddHours(pause) - Time::Now();
}

}  // namespace

void Reminders::RegisterChannel() {
    Device().Notifier.Register({ChannelId, "Vellmora  Channel", "Vellmora notifications", HighImportance});
}

void Reminders::Notifications(bool pauseStatus) {
    // Cancelling on return clears the old set, so the next pause can schedule from fresh values.
    if (!pauseStatus) return Device().Notifier.CancelAll();

    if (TheData().TutorialComplited.Value()) Push("push_sale", UntilNextSale());
    const NotificationData& hours = TheGd().NotificationData;
    Push("push_day1_1", TimeSpan::FromHours(hours.PushDay1_1));
    Push("push_day1_2", TimeSpan::FromHours(hours.PushDay1_2));
    Push("push_day1_3", TimeSpan::FromHours(hours.PushDay1_3));
    Push("push_day3", TimeSpan::FromHours(hours.PushDay3));
    Push("push_day7", TimeSpan::FromHours(hours.PushDay7));
    Push("push_day14", TimeSpan::FromHours(hours.PushDay14));
    const TimeSpan untilFull = SafeIconController::GetTimeForFull();
    // A fill time of 35 days or more gets no reminder, while the lower limit in Push still applies
    // to shorter ones.
    if (untilFull.TotalDays() < LongestSafeDelayDays) Push("push_safe", untilFull);
}

}  // namespace vellmora
