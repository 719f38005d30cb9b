/*
 * Carries one time-limited offer from the player data to the window, and turns the window's
 * answers into purchases and changes of state. One of the parameter setters must run before entry,
 * because it fills the container that OnEnter hands to UIDiscountWindows and that ClickAction
 * later reads to tell the offers apart. With an empty container the state closes the window and
 * leaves at once.
 */
#include "ads/offers/discounts/ShowDiscountWindowState.h"

#include "ads/offers/discounts/UIDiscountWindows.h"
#include "ads/store/Products.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/PurchaseInfo.h"
#include "economy/logic/Logic.h"
#include "economy/menu/ItemClick.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopController.h"
#include "economy/states/ShowMenuState.h"
#include "flow/purchases/AddCrystalState.h"
#include "flow/purchases/InappEffectMoneyState.h"
#include "flow/purchases/PurchaseState.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

/// The window stays while the crystals of the starter pack are celebrated.
constexpr double CloseAfterPurchaseSeconds = 2;

PrestigeController& Prestige() {
    return Context::Current().Prestige;
}

}  // namespace

StatePtr ShowDiscountWindowState::SetStarterPackParameters() {
    // A state that is prepared again must not keep its earlier offer when there is no pack to
    // sell.
    _container.reset();
    if (const PurchaseInfo* pack = StarterPackProduct()) {
        _container = {
            TheData().DiscountStarterX3.Value().EndDate,
            DiscountWindowStarterContainer{.BoosterCount = pack->Amount2, .CrystalsCount = pack->Amount}};
    }
    return shared_from_this();
}

StatePtr ShowDiscountWindowState::SetX3parameters() {
    _container = {TheData().DiscountStarterX3.Value().EndDate, DiscountWindowX3Container{}};
    return shared_from_this();
}

StatePtr ShowDiscountWindowState::SetPrestigeParameters(bool manualOpen) {
    _container.reset();
    // Without a deficit there are no points to sell, so the container stays empty and OnEnter goes
    // straight to closing.
    if (const double deficit = Prestige().GetPrestigeDeficit(); deficit > 0) {
        _container = {
            TheData().DiscountPrestige.Value().EndDate,
            DiscountWindowPrestigeContainer{.Reward = deficit,
                                            .CrystalsCost = Prestige().GetDiscountCrystalCost(deficit),
                                            .ManualOpen = manualOpen}};
    }
    return shared_from_this();
}

Routine ShowDiscountWindowState::OnEnter(EntryArgs /*args*/) {
    if (!_container) {
        // The window may still be open from before a message box.
        ClickClose();
        co_return;
    }
    if (Shows<DiscountWindowPrestigeContainer>())
        Context::Current().Logic.ResetDeferredShowDiscount(DiscountType::Prestige);

    // The window keeps these callbacks until the next SetCallbacks, so they hold the state by
    // shared pointer and it stays alive for late presses.
    const auto self = std::static_pointer_cast<ShowDiscountWindowState>(shared_from_this());
    UIDiscountWindows& window = *UIDiscountWindows::Instance;
    window.SetCallbacks({.Close = [self] { self->ClickClose(); },
                         .Act = [self](bool locked) { self->ClickAction(locked); },
                         .RewardAd = [self] { self->AdRewardAction(); }});
    co_await window.Show(*_container);
}

void ShowDiscountWindowState::Hide(bool /*force*/) {
    UIDiscountWindows::Instance->Hide();
}

void ShowDiscountWindowState::ClickClose() {
    Hide(false);
    GoToDefaultState();
}

// The meaning of locked depends on the offer. For the starter pack there is no price yet and the
// press is dropped; for prestige there are too few crystals and the player is offered the missing
// ones. The x3 panel ignores it.
void ShowDiscountWindowState::ClickAction(bool locked) {
    if (Shows<DiscountWindowStarterContainer>()) {
        if (!locked) BuyStarterPack();
    } else if (Shows<DiscountWindowX3Container>()) {
        OpenShop();
    } else if (locked) {
        OfferCrystalsForPrestige();
    } else {
        BuyPrestige();
    }
}

// Runs once the watched videos reach the needed number. The points are granted here directly,
// without the shop step that a purchase with crystals takes.
void ShowDiscountWindowState::AdRewardAction() {
    Hide(false);
    Prestige().BuyPrestigeDiscount(false);
    GoTo<InappEffectMoneyState>(TheFsm().MainState);
}

void ShowDiscountWindowState::BuyStarterPack() {
    // The exchange sets the flag and tests its old value in one step, so a second press returns
    // here while an order is open or after it has succeeded. The failure callback is what allows
    // another try.
    if (std::exchange(_starterPackOrdered, true)) return;
    const auto self = std::static_pointer_cast<ShowDiscountWindowState>(shared_from_this());
    // The success callback passes self along with the routine, because CloseAfterPurchase still
    // uses the state after its wait.
    PurchaseState::BuyInPlace(
        StarterPackProduct()->PlatformID(),
        [self] { TheCoroutines().Execute(self->CloseAfterPurchase().Holding(self)); },
        [self] { self->_starterPackOrdered = false; });
}

Routine ShowDiscountWindowState::CloseAfterPurchase() {
    co_await WaitSeconds(CloseAfterPurchaseSeconds);
    // The player may have left during the wait; closing then would pull whatever state is current
    // back to the default one.
    if (IsCurrent()) ClickClose();
}

void ShowDiscountWindowState::OpenShop() {
    Hide(false);
    GoTo<ShowMenuState>(ButtonClick::Shop, true);
}

void ShowDiscountWindowState::BuyPrestige() {
    Hide(false);
    Context::Current().Shop.HandleInnerShopPurchase(
        {.ItemType = ItemInfoTypes::Shop, .PurchaseInfo = PrestigeProduct(), .Purchase = true});
    // As a rule the shop has gone on to the celebration, which must not be cut short.
    if (IsCurrent()) GoToDefaultState();
}

void ShowDiscountWindowState::OfferCrystalsForPrestige() {
    // The price comes from the present deficit, not from the container. With a cost of 120 and 45
    // crystals in hand, 75 are asked for.
    const std::int64_t cost = Prestige().GetDiscountCrystalCost(Prestige().GetPrestigeDeficit());
    GoTo<AddCrystalState>(cost - TheData().Crystals.Value(), shared_from_this());
}

void ShowDiscountWindowState::GoToDefaultState() {
    GoTo(TheFsm().MainOrNewGame());
}

// Compares identity and not type, so another instance of this class does not count as current.
bool ShowDiscountWindowState::IsCurrent() const {
    return TheFsm().CurrentState.get() == this;
}

}  // namespace vellmora
