#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Coroutines.h"

namespace vellmora {

/// Opens the prestige tutorial, the invitation to a choice event and the offerwall's reward, each when it is
/// due and the main screen is quiet.
class PopupTriggers {
public:
    /// Waits for the earnings that start the prestige tutorial, and for its end, which starts the events.
    void WatchPrestigeTutorial();
    void WatchEventTimer();

    /// Opens the tutorial at the next quiet moment, unless it is on its way, running or done.
    static void OfferPrestigeTutorial();
    /// Does nothing while an earlier call still waits.
    void TryShowOfferwallRewardWindow();

private:
    static Routine TryStartPrestigeTutorial();

    Coro _tryShowOfferwallWindow;
    ConnectionCollector _earningsWatch;
    ConnectionCollector _connections;
};

}  // namespace vellmora
