#pragma once

#include <string>

#include "core/fsm/State.h"
#include "core/input/UiEvent.h"

namespace vellmora {

/// Buys one product in the store and celebrates it. Exactly one of the two callbacks runs, as soon as the
/// store has answered.
class PurchaseState final : public State {
public:
    /// Ends on that tab of the menu, or on the main screen for `None`.
    PurchaseState(std::string purchaseId, ButtonClick menuType, Action successCallback = {});
    PurchaseState(std::string purchaseId, Action successCallback, Action failedCallback);

    /// For a screen that stays open while the store works: the same purchase, without a change of state.
    static void BuyInPlace(std::string purchaseId, Action successCallback, Action failedCallback);

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;

private:
    Routine BuyProcess();

    std::string _purchaseID;
    ButtonClick _menuType = ButtonClick::None;
    Action _successCallback;
    Action _failedCallback;
};

}  // namespace vellmora
