/*
 * Offers one crystal pack in a modal window and reports back through a single callback.
 * BuyCrystals picks the pack and starts Open, which polls until the store and the network are
 * ready and only then frees the buy button. Both buttons lead through Close, which ends that
 * polling. _pack and _callback are set before the window opens and are still needed after it
 * closes, while the purchase runs.
 */
#include "events/ending/AddCrystalsScreen.h"

#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/gamedata/Localize.h"
#include "events/DeferredCallback.h"
#include "flow/purchases/ProductChoice.h"
#include "flow/purchases/PurchaseState.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

namespace {

constexpr float StorePollSeconds = 0.5f;
/// The purchase's own celebration has the screen for this long.
constexpr float CelebrationSeconds = 3;

}  // namespace

AddCrystalsScreen::AddCrystalsScreen(const Widgets& widgets)
    : _ui(widgets), _frame(widgets.Window, {.OpenWait = 0.4f}) {
    OnClickWithSound(widgets.BuyButton, [this] { Buy(); });
    OnClickWithSound(widgets.CloseButton, [this] {
        Close();
        _callback();
    });
}

void AddCrystalsScreen::BuyCrystals(std::int64_t needCrystals, Action callback) {
    const std::int64_t multiplier = CrystalMultiplier();
    _pack = SmallestCrystalPackAbove(TheGd(), needCrystals, CrystalMultiplier());
    // A pack has to give more than the shortfall, not just match it: with 300 needed and a
    // multiplier of 2, an amount of 150 ends here and 200 goes on. The window and the stored
    // callback are then left untouched.
    if (_pack == nullptr || _pack->Amount * multiplier <= needCrystals) return callback();

    _callback = std::move(callback);
    _ui.Picture.Picture = GameContext::Instance->IconsAtlas.GetSprite(_pack->IconId);
    _waitPurchaseInit = StartRoutine(Open());
    // Once the frame has begun to open, which empties its collector.
    _frame.Collector += FollowCrystalMultiplier([this, amount = std::int64_t{_pack->Amount}](int multiplier) {
        _ui.DescriptionText.SetValue(Localize("buyCrystalsWindowDescription", amount * multiplier));
    });
}

Routine AddCrystalsScreen::Open() {
    _ui.BuyButton.Interactable = _ui.CloseButton.Interactable = false;
    ShowPrice();
    co_await _frame.Open();
    // Closing is allowed before the store is ready, so that a player without a connection is not
    // held here.
    _ui.CloseButton.Interactable = true;
    while (!ShowPrice()) co_await WaitSeconds(StorePollSeconds);
    _ui.BuyButton.Interactable = true;
}

bool AddCrystalsScreen::ShowPrice() const {
    const bool available = Purchaser::IsInitialized() && Device().Network.IsReachable();
    _ui.PriceText.SetValue(available ? Purchaser::ListedPriceTagOf(*_pack) : "");
    _ui.LoadBar.SetActive(!available);
    return available;
}

void AddCrystalsScreen::Close() {
    // Without this the polling in Open could go on and make the buy button pressable again on a
    // closed window.
    _waitPurchaseInit.Stop();
    _ui.BuyButton.Interactable = _ui.CloseButton.Interactable = false;
    _frame.Close();
}

void AddCrystalsScreen::Buy() {
    Close();
    Log::Trace("PURCHASE");
    // Success delays the callback until the celebration is over, while the other outcome runs it
    // at once.
    PurchaseState::BuyInPlace(_pack->PlatformID(), WhileAlive([this] {
                                  StartRoutine(DeferredCallback(CelebrationSeconds, _callback));
                              }),
                              WhileAlive([this] { _callback(); }));
}

}  // namespace vellmora
