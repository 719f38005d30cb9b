/*
 * Suggests one product for a shortfall and acts on the player's answer. The product is chosen
 * once, in the constructor, from the money and offers of that moment. OnEnter shows the window and
 * listens for its buttons; Accept then spends crystals or starts a store purchase, and when
 * neither leads to another state the player returns to the menu tab they came from.
 */
#include "flow/purchases/SuggestInAppState.h"

#include "ads/offers/shortage/SuggestInAppWindow.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/ItemClick.h"
#include "economy/shop/ShopController.h"
#include "economy/states/ShowMenuState.h"
#include "flow/purchases/ProductChoice.h"
#include "flow/purchases/PurchaseState.h"

namespace vellmora {

namespace {

const PurchaseInfo* PickUpInApp(double need, bool crystals) {
    if (crystals) return FirstCrystalPackFor(TheGd(), need, CrystalMultiplier());
    return FirstCashPackFor(TheGd(), need, TheData().Money.Value(), TheData().BaseReward.Value());
}

}  // namespace

SuggestInAppState::SuggestInAppState(double needMoney, ButtonClick category, bool crystals)
    : _currInAppInfo(PickUpInApp(needMoney, crystals || category == ButtonClick::Shop)),
      _menuCategory(category) {}

Routine SuggestInAppState::OnEnter(EntryArgs /*args*/) {
    if (_currInAppInfo == nullptr) {
        BackToMenu();
        co_return;
    }
    SuggestInAppWindow& window = *SuggestInAppWindow::Instance;
    co_await window.Show(*_currInAppInfo);
    // Listening starts only once the window's Show routine has ended.
    Collector += window.OnButtonClicked.Listen([this](bool accepted) {
        Hide(false);
        if (accepted) Accept();
        // Accept may already have changed the state, and a second transition would override it.
        // This one covers a refusal and an acceptance that left this state current.
        if (TheFsm().CurrentState.get() == this) BackToMenu();
    });
}

void SuggestInAppState::Hide(bool force) {
    State::Hide(force);
    SuggestInAppWindow::Instance->Hide();
}

void SuggestInAppState::Accept() {
    const PurchaseInfo* toBuy = _currInAppInfo;
    if (toBuy->Type == PurchaseType::Crystal) {
        // A product priced at 500 crystals with 420 held leaves 80 missing, so a crystal pack
        // giving at least 80 is bought in its place. With 500 or more held, the shop handles the
        // purchase directly.
        const std::int64_t missing = toBuy->CrystalPrice() - TheData().Crystals.Value();
        if (missing <= 0) {
            Context::Current().Shop.HandleInnerShopPurchase(
                {.ItemType = ItemInfoTypes::Shop, .PurchaseInfo = toBuy});
            return;
        }
        toBuy = PickUpInApp(static_cast<double>(missing), true);
    }
    // Null when no crystal pack could be found; nothing happens here then, and the button handler
    // goes back to the menu.
    if (toBuy != nullptr) GoTo<PurchaseState>(toBuy->PlatformID(), _menuCategory);
}

void SuggestInAppState::BackToMenu() {
    GoTo<ShowMenuState>(_menuCategory, true);
}

}  // namespace vellmora
