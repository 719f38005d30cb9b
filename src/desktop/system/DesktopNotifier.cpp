/*
 * Keeps reminders in memory until a call of ShowDue finds their time has come, then shows them
 * through libnotify and holds on to the bubbles, so that CancelAll can close them as well as drop
 * what still waits.
 */
#include "desktop/system/DesktopNotifier.h"

#include <libnotify/notify.h>

#include "platform/base/Log.h"

namespace vellmora {

void DesktopNotifier::Schedule(const Notification& notification) {
    _scheduled.push_back(notification);
}

void DesktopNotifier::CancelAll() {
    _scheduled.clear();
    for (const auto& shown : _shown) notify_notification_close(shown.get(), nullptr);
    _shown.clear();
}

int DesktopNotifier::ShowDue(DateTime now) {
    const auto isDue = [now](const Notification& notification) { return notification.FireTime <= now; };
    for (const auto& notification : _scheduled) {
        if (isDue(notification)) Show(notification);
    }
    // The same test with the same time, so what leaves the list is what was just tried. A reminder
    // that could not be shown is counted and dropped too.
    return static_cast<int>(std::erase_if(_scheduled, isDue));
}

void DesktopNotifier::Show(const Notification& notification) {
    if (notify_is_initted() == FALSE && notify_init("Vellmora") == FALSE) return;
    const std::shared_ptr<NotifyNotification> bubble(
        notify_notification_new(notification.Title.c_str(), notification.Text.c_str(), "applications-games"),
        g_object_unref);
    if (notify_notification_show(bubble.get(), nullptr) == TRUE) {
        _shown.push_back(bubble);
    } else {
        Log::Trace("No notification service took the reminder");
    }
}

}  // namespace vellmora
