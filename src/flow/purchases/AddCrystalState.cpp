/*
 * Picks a crystal pack for the missing amount and hands it, with the state to go back to, to the
 * crystal offer window, which closes when this state hides.
 */
#include "flow/purchases/AddCrystalState.h"

#include "ads/offers/shortage/ControllerAddCrystals.h"
#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "flow/purchases/ProductChoice.h"

namespace vellmora {

Routine AddCrystalState::OnEnter(EntryArgs /*args*/) {
    // Null when the game data lists no crystal packs at all.
    const PurchaseInfo* pack = SmallestCrystalPackAbove(TheGd(), _crystalsCount, CrystalMultiplier());
    ControllerAddCrystals::Instance->Show(pack, _backState);
    co_return;
}

void AddCrystalState::Hide(bool /*force*/) {
    ControllerAddCrystals::Instance->Hide();
}

}  // namespace vellmora
