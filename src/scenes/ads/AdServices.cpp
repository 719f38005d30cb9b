#include "ads/AdMediation.h"
#include "ads/Iron.h"
#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "platform/engine/scene/World.h"
#include "scenes/ads/AdsScene.h"

namespace vellmora {

namespace {

/// Waits for the scene to wake: reading the save builds the run, which needs the whole scene to be there.
class NewSaveNotice final : public Component {
    void Awake() override { AdMediation::Instance->FollowNewSave(); }
};

}  // namespace

void BuildAdServices(World& world) {
    if (AdMediation::Instance != nullptr) {
        world.AddCanvas("NewSaveNotice").Add<NewSaveNotice>();
        return;
    }

    Object& root = world.AddCanvas("AdServices");
    world.KeepAcrossScenes(root);
    root.Add<AdMediation>();
    root.Add<Iron>();
    root.Add<BalanceOfferwall>();
    root.Add<PayoutOfferwall>();
}

}  // namespace vellmora
