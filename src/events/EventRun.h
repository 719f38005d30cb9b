#pragma once

#include "events/EventProgress.h"

namespace vellmora {

class ChoiceEventsVisualBase;

/// What `Data::EventActiveWindow` stores.
enum class EventWindow { Fail = -1, None = 0, Victory = 1 };

/// The event on screen.
struct EventRun : EventRecords {
    int Id = -1;
    /// From 1; the event's length + 1 once the last step is won.
    int Step = 1;
    std::uint32_t EarlierStarts = 0;
    /// Brought back from the save, rather than begun by the player.
    bool Resumed = false;
    /// Prestige points, paid when the event stops.
    double Reward = 0;
    /// The player has paid or watched for a larger reward, and is spared the closing interstitial.
    bool Multiplied = false;
    ChoiceEventsVisualBase* Scene = nullptr;
};

EventWindow SavedEventWindow();
void SaveEventWindow(EventWindow window);

}  // namespace vellmora
