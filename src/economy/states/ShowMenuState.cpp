/*
 * Opens the menu list on a tab, then handles purchases, tab changes and closing until the player
 * leaves. `OnEnter` waits for the list before it subscribes, and the other methods are reached
 * from those subscriptions. `_menuType` follows the tab on show, so a return to this same object
 * opens the tab the player last used.
 */
#include "economy/states/ShowMenuState.h"

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "economy/menu/ButtonClickUtilities.h"
#include "economy/menu/ListView.h"
#include "economy/shop/ShopController.h"
#include "economy/states/GameState.h"
#include "flow/options/ShowOptionsState.h"
#include "flow/purchases/SuggestInAppState.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

void WatchVideoForMoney() {
    AdsController& ads = Context::Current().Ads;
    if (!ads.IsRewardAvailableForWatch() || !Iron::Instance->RewardAvailable.Value()) return;
    Sounder::Play("purchase");
    // The reward type is set before the video is requested, so that it is in place however soon
    // the video ends.
    Iron::Instance->RewardType = AdRewardEventType::ShopValute;
    ads.IsNeedShow = true;
    ads.ShowAdvertise(AdRewardEventType::ShopValute);
}

}  // namespace

Routine ShowMenuState::OnEnter(EntryArgs /*args*/) {
    const int entry = BeginEntry();
    ListView& list = *ListView::Instance;
    co_await list.Show(ButtonClickUtilities::ToItemInfoTypes(_menuType), _needPersist);
    // The player may have left, or entered anew, while the list was opening.
    if (!IsCurrentEntry(entry)) co_return;

    ConnectionCollector& whileCurrent = TheFsm().CurrentCollector;
    whileCurrent += TheEvents().Escape.Listen([this] { LeaveTo(std::make_shared<GameState>()); });
    whileCurrent += TheEvents().OnEvent.Listen([this](const UiEvent& event) { OnEvent(event); });
    whileCurrent += list.ClickStream.Listen(
        [](const ItemClick& click) { Context::Current().Shop.HandleInnerShopPurchase(click); });
    // The same button means a video on the shop tab and a permanent boost on the other tabs.
    whileCurrent += list.ClickDonateStream.Listen([this](ItemInfoTypes category) {
        if (category == ItemInfoTypes::Shop) {
            WatchVideoForMoney();
        } else {
            BuyPermanentBoost(category);
        }
    });
}

void ShowMenuState::OnEvent(const UiEvent& event) {
    const auto* tab = event.As<TapButton>();
    // A tap on another tab switches to it, while a tap on the open tab closes the menu.
    if (tab && tab->Id != _menuType) {
        SwitchTab(tab->Id);
    } else if (tab || event.As<CloseMenu>()) {
        LeaveTo(std::make_shared<GameState>());
    } else if (event.As<TapOptions>() && MayOpenOptions()) {
        LeaveTo(std::make_shared<ShowOptionsState>());
    }
}

void ShowMenuState::SwitchTab(ButtonClick tab) {
    Sounder::PlayButtonSound();
    _menuType = tab;
    // The state object stays current and `OnEnter` does not run again, so the subscriptions made
    // there go on serving the new tab.
    TheCoroutines().Execute(
        ListView::Instance->Show(ButtonClickUtilities::ToItemInfoTypes(tab), _needPersist));
}

void ShowMenuState::LeaveTo(StatePtr next) {
    Sounder::PlayButtonSound();
    // The hiding is not awaited: the next state is requested while the list may still be closing.
    TheCoroutines().Execute(ListView::Instance->Hide());
    GoTo(std::move(next));
}

void ShowMenuState::BuyPermanentBoost(ItemInfoTypes category) {
    Data& data = TheData();
    const NonConsumableInfo& info = TheGd().NonConsumableInfo.At(category);
    const PurchaseInfo* product = TheGd().FindPurchase(PurchaseCategory::NonConsumable, info.ShopID);
    const int owned = data.NonConsumableInShop[category];
    if (owned >= info.MaxCount || product == nullptr) return;

    ShopController& shop = Context::Current().Shop;
    // The price is that of the next copy: a player who owns 2 pays the cost of number 3.
    const std::int64_t cost = shop.GetNonConsumableCost(category, owned + 1);
    // With a cost of 120 and 90 crystals, 30 are missing: the player is sent to the purchase offer
    // and nothing is charged. An exact balance leaves 0 missing and buys.
    if (const std::int64_t missing = cost - data.Crystals.Value(); missing > 0) {
        GoTo<SuggestInAppState>(static_cast<double>(missing), ButtonClickUtilities::ToButtonClick(category),
                                true);
        return;
    }
    Sounder::Play("purchase");
    data.Crystals.Add(-cost);
    // The crystals have paid, so the boost is granted through the shop's handler by its product
    // id. That is why a missing product had to end the method before any charge.
    shop.HandleInAppPurchase(product->PlatformID());
}

}  // namespace vellmora
