#pragma once

#include <string>

#include "core/input/UiEvent.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Teaches the money loop: swipe, buy a building, a business and a safe upgrade, then buy a jackpot and use
/// it. Each step tests the saved state that it changes, so an interrupted tutorial goes on where it stood.
class FirstRunTutorial {
public:
    Routine Run();

private:
    /// The first row of a tab's list, or the shop's cell with an id.
    struct Purchase {
        ButtonClick Tab;
        ItemInfoTypes Category;
        std::string LineKey;
        /// Of the toast that answers the other buttons.
        std::string ReminderKey;
        std::string CellId;
        Action AfterBuying;
    };

    Routine TeachSwiping();
    Routine TeachBuildings();
    Routine TeachBusiness();
    Routine TeachSafe();
    Routine TeachShop();
    Routine TeachJackpot();

    Routine MakeMoney(double count);
    Routine BuyItem(Purchase purchase);
    Routine UseItem(std::string lineKey, Action afterUse);

    /// From now on the options button and every tab but the allowed one answer with the toast.
    void SetEventsFilter(std::string toast, ButtonClick allowed = ButtonClick::None);

    ConnectionCollector _filterCollector;
};

}  // namespace vellmora
