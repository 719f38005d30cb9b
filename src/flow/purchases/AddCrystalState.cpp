#include "flow/purchases/AddCrystalState.h"

#include "ads/offers/shortage/ControllerAddCrystals.h"
#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "flow/purchases/ProductChoice.h"

namespace vellmora {

Routine AddCrystalState::OnEnter(EntryArgs /*args*/) {
    const int multiplier = CrystalMultiplier();
    const PurchaseInfo* pack = SmallestCrystalPackAbove(TheGd(), _crystalsCount, multiplier);
    const std::int64_t crystals = pack != nullptr ? std::int64_t{pack->Amount} * multiplier : 0;
    ControllerAddCrystals::Instance->Show(crystals, pack, _backState);
    co_return;
}

void AddCrystalState::Hide(bool /*force*/) {
    ControllerAddCrystals::Instance->Hide();
}

}  // namespace vellmora
