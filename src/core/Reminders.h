#pragma once

namespace vellmora {

/// The notifications that call the player back. They exist only while the game is away.
class Reminders {
public:
    static void RegisterChannel();
    /// Schedules them all on a pause, and cancels them all otherwise.
    static void Notifications(bool pauseStatus);
};

}  // namespace vellmora
