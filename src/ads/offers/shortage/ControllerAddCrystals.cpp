#include "ads/offers/shortage/ControllerAddCrystals.h"

#include "ads/offers/shortage/UIAddCrystals.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/PurchaseInfo.h"
#include "core/input/Events.h"
#include "flow/purchases/PurchaseState.h"
#include "ui/Clicks.h"

namespace vellmora {

ControllerAddCrystals::ControllerAddCrystals(UIAddCrystals& window) : _window(window) {
    OnClickWithSound(window.CloseButton(), [this] {
        if (!_buyLock) Hide();
    });
    OnClickWithSound(window.BuyButton(), [this] {
        if (!_buyLock) Buy();
    });
}

void ControllerAddCrystals::Show(const PurchaseInfo* purchase, StatePtr backState) {
    _backState = std::move(backState);
    _purchase = purchase;
    _window.Show(purchase);
    TheFsm().CurrentCollector += TheEvents().Escape.Listen([this] {
        if (!_buyLock) Hide();
    });
}

void ControllerAddCrystals::Hide() {
    _window.Hide();
    if (_backState) {
        TheFsm().CurrentState->GoTo(std::exchange(_backState, nullptr), {.Back = true});
    } else {
        TheFsm().ReturnToMain();
    }
}

void ControllerAddCrystals::Buy() {
    _buyLock = true;
    const Action done = [this] {
        _buyLock = false;
        Hide();
    };
    PurchaseState::BuyInPlace(_purchase->PlatformID(), done, done);
}

}  // namespace vellmora
