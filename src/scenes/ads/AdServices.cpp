#include "ads/AdMediation.h"
#include "ads/Iron.h"
#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "platform/engine/scene/World.h"
#include "scenes/ads/AdsScene.h"

namespace vellmora {

void BuildAdServices(World& world) {
    if (AdMediation::Instance != nullptr) return AdMediation::Instance->FollowNewSave();

    Object& root = world.AddCanvas("AdServices");
    world.KeepAcrossScenes(root);
    root.Add<AdMediation>();
    root.Add<Iron>();
    root.Add<BalanceOfferwall>();
    root.Add<PayoutOfferwall>();
}

}  // namespace vellmora
