#pragma once

#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "flow/purchases/PurchaseState.h"
#include "harness/Journey.h"
#include "harness/OfferSaves.h"
#include "local/LocalServices.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

class OfferJourney : public Journey {
protected:
    static const PurchaseInfo& Product(const std::string& name) {
        for (const PurchaseInfo& product : TheGd().Purchases) {
            if (product.GetName() == name) return product;
        }
        throw std::out_of_range("No product " + name);
    }

    /// Starts the purchase of a product as its button would.
    static void Order(const std::string& name) {
        TheFsm().CurrentState->GoTo<PurchaseState>(Product(name).Id, ButtonClick::None);
    }

    /// Two presses with no frame between them in which the game could answer the first.
    void PressTwice(std::string_view path) {
        Wait(1);
        const Vec2 point = TouchPoint(*FindOnScreen(path)).value();
        TapAt(point);
        TapAt(point);
    }

    void WatchVideo(std::string_view button) {
        Tap(button);
        WaitForVisible("VideoSheet");
        ASSERT_TRUE(RunUntil([] { return !IsVisible("VideoSheet"); }));
        Wait(1);
    }

    void DismissMessage() {
        WaitForVisible("Popup");
        Wait(1);
        Tap("Popup/Ok");
    }

    /// The main screen is back, and nothing is left lying over it.
    void ExpectMainScreen() {
        WaitForState("GameState");
        Wait(1);
        EXPECT_TRUE(CanTap("DoubleProfitIcon"));
    }
};

}  // namespace vellmora
