/*
 * Runs the purchase of a booster pack: opens the window, waits for its answer, then either returns
 * to the game or takes the crystals, delivers the pack and moves on to the effect state. Too few
 * crystals lead to the state that sells them instead.
 */
#include "economy/boosters/AddBoosterState.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/boosters/AddBoosterWindow.h"
#include "economy/shop/ShopController.h"
#include "economy/states/GameState.h"
#include "flow/purchases/AddCrystalState.h"
#include "flow/purchases/InappEffectBoosterState.h"
#include "platform/engine/draw/Sprite.h"

namespace vellmora {

Routine AddBoosterState::OnEnter(EntryArgs /*args*/) {
    const std::string& shopId = TheGd().BasicBoosterInfo.At(_booster).ShopID;
    // May be null; the window then has nothing to sell, and any answer from it counts as closing.
    const PurchaseInfo* pack = TheGd().FindPurchase(PurchaseCategory::Booster, shopId);

    AddBoosterWindow& window = *AddBoosterWindow::Instance;
    co_await window.Show(_booster, pack);
    // Another state may have taken over while the window opened. Listening now would tie this
    // state's handler to that state's collector.
    if (TheFsm().CurrentState.get() != this) co_return;
    TheFsm().CurrentCollector += window.OnAddBoosterWindowClicked.Listen([this, pack](bool buy) {
        if (buy && pack != nullptr) {
            Buy(*pack);
        } else {
            Hide(false);
            GoTo<GameState>();
        }
    });
}

void AddBoosterState::Buy(const PurchaseInfo& pack) {
    DbValue<std::int64_t>& crystals = TheData().Crystals;
    // Only the shortfall is passed on: a price of 100 with 30 in hand gives 70. An exact match
    // buys.
    if (const std::int64_t missing = pack.CrystalPrice() - crystals.Value(); missing > 0) {
        // The window stays open beneath the one that sells crystals, which comes back to this state.
        TheFsm().MainState->GoTo<AddCrystalState>(missing, TheFsm().CurrentState);
        return;
    }
    crystals.Add(-pack.CrystalPrice());
    // Asks for the lowered balance to be saved before the pack is handed over.
    crystals.ForceSetSave();
    Context::Current().Shop.HandleInAppPurchase(pack.Id);
    Hide(false);
    GoTo<InappEffectBoosterState>(pack.Amount, FindSprite("icons/" + pack.IconId),
                                  std::make_shared<GameState>());
}

// The window is a shared instance outside this state, so it has to be hidden along with it.
void AddBoosterState::Hide(bool force) {
    State::Hide(force);
    AddBoosterWindow::Instance->Hide();
}

}  // namespace vellmora
