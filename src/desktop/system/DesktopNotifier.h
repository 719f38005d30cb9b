#pragma once

#include <memory>
#include <vector>

#include "platform/device/Notifier.h"

struct _NotifyNotification;  // NOLINT(bugprone-reserved-identifier): libnotify's own name

namespace vellmora {

/// Reminders through the desktop's notification service, where there is one. A desktop keeps no schedule for
/// a program that has ended, so only those that fall due while the game is minimised are shown.
class DesktopNotifier final : public Notifier {
public:
    /// A desktop has no channels.
    void Register(const NotificationChannel& /*channel*/) override {}
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

    /// Shows each reminder whose time has come, once, and returns how many that were.
    int ShowDue(DateTime now);

private:
    void Show(const Notification& notification);

    std::vector<Notification> _scheduled;
    std::vector<std::shared_ptr<_NotifyNotification>> _shown;
};

}  // namespace vellmora
