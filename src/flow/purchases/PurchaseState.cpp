/*
 * Runs one store purchase and, if it went through, an effect that suits the product. OnEnter and
 * BuyInPlace share BuyProcess, which waits for the checkout, runs the matching callback and only
 * then celebrates. OnEnter goes on to a menu tab or the main screen afterwards, while BuyInPlace
 * makes no transition of its own.
 */
#include "flow/purchases/PurchaseState.h"

#include "ads/store/Checkout.h"
#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "economy/states/GameState.h"
#include "economy/states/ShowMenuState.h"
#include "ui/InappEffectController.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

Routine Celebrate(const PurchaseInfo& product) {
    const auto idHas = [&product](const char* part) { return product.Id.find(part) != std::string::npos; };
    // The id decides which effect plays: ids with neither part get the money effect, and the rest
    // show a crystal count.
    if (!idHas("crystals_") && !idHas("starterpack")) {
        Sounder::Play("purchase");
        return InappEffectController::Instance->Show(InappEffectType::Money);
    }
    // As delivered: the offer that ran when Buy was pressed, which may have ended since.
    const int multiplier = product.Category == PurchaseCategory::Crystals
                               ? Purchaser::Instance->DeliveredCrystalMultiplier()
                               : 1;
    Sounder::Play("buy_crystals");
    // The product is widened before the multiplication, so a large pack times the multiplier
    // cannot overflow an int.
    return InappEffectController::Instance->Show(InappEffectType::Crystal,
                                                 std::to_string(std::int64_t{product.Amount} * multiplier));
}

}  // namespace

PurchaseState::PurchaseState(std::string purchaseId, ButtonClick menuType, Action successCallback)
    : _purchaseID(std::move(purchaseId)), _menuType(menuType), _successCallback(std::move(successCallback)) {}

PurchaseState::PurchaseState(std::string purchaseId, Action successCallback, Action failedCallback)
    : _purchaseID(std::move(purchaseId)),
      _successCallback(std::move(successCallback)),
      _failedCallback(std::move(failedCallback)) {}

void PurchaseState::BuyInPlace(std::string purchaseId, Action successCallback, Action failedCallback) {
    const auto purchase = std::make_shared<PurchaseState>(std::move(purchaseId), std::move(successCallback),
                                                          std::move(failedCallback));
    // No state machine owns this object, and BuyProcess still reads the purchase id after the wait
    // for the store, so the routine is given the shared pointer to hold.
    TheCoroutines().Execute(purchase->BuyProcess().Holding(purchase));
}

Routine PurchaseState::OnEnter(EntryArgs /*args*/) {
    co_await BuyProcess();
    // The constructor with two callbacks leaves the tab at None, so a state built that way ends on
    // the main screen.
    if (_menuType == ButtonClick::None) {
        GoTo<GameState>();
    } else {
        GoTo<ShowMenuState>(_menuType, true);
    }
}

Routine PurchaseState::BuyProcess() {
    // Both callbacks move out of the members into the routine, so a second run of the same state
    // would find them empty and could not report twice.
    const Action onSuccess = std::exchange(_successCallback, nullptr);
    const Action onFailure = std::exchange(_failedCallback, nullptr);
    bool bought = false;
    co_await Checkout(_purchaseID, &bought);
    // An empty callback is skipped. A filled one runs before the effect, so its changes are in
    // place while the celebration plays.
    if (const Action& callback = bought ? onSuccess : onFailure) callback();
    // The result is dereferenced unchecked, so an id that can be bought must also be found in the
    // game data.
    if (bought) co_await Celebrate(*TheGd().FindPurchase(_purchaseID));
}

}  // namespace vellmora
