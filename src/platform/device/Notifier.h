#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/DateTime.h"

namespace vellmora {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// From 0 (none) to 4 (high).
    int Importance = 0;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    Color Accent;
};

/// Reminders that the system shows while the game is away.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Register(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;

    /// Cancels the scheduled ones and removes those on show.
    virtual void CancelAll() = 0;
};

}  // namespace vellmora
