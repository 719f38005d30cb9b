/*
 * Puts the main scene together by creating the layers and then calling one builder for each part
 * of the game. The layers come first, since nearly all builders place their objects on them.
 * Builders that share a layer add to it in the order of the calls.
 */
#include "scenes/main/MainScene.h"

#include "scenes/ads/AdsScene.h"
#include "scenes/boosters/BoostersScene.h"
#include "scenes/events/EventsScene.h"
#include "scenes/flow/FlowScene.h"
#include "scenes/main/MainLayers.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/offers/OffersScene.h"
#include "scenes/shared/SharedScene.h"
#include "scenes/stage/StageScene.h"

namespace vellmora {

void BuildMainScene(World& world) {
    // The struct holds only references, so the objects live on in the world when it goes out of
    // scope.
    const MainLayers layers = MainLayers::AddTo(world);
    BuildSceneRoot(layers);

    // The stage, the bars, the safe and prestige
    BuildStage(layers);
    BuildBars(layers);
    BuildSafe(layers);
    BuildPrestige(layers);

    // Boosters
    BuildBoosterEffects(layers);
    BuildBoosterPanel(layers);
    BuildAddBoosterWindow(layers);

    // The menu
    BuildMenu(layers);

    // Ads
    BuildAdServices(world);
    BuildWatchAdButton(layers);
    BuildVideoWindows(layers);
    BuildBoosterOfferWindows(layers);

    // Offers and purchases
    BuildOffers(layers);

    // Choice events
    BuildChoiceEvents(layers);

    // Tutorials and dialogs
    BuildTutorial(layers);
    // The terms and rating windows join the windows layer here, ahead of the options window and
    // its confirmations.
    BuildDialogs(layers);
    BuildOptions(layers);

    BuildMessages(layers);
    BuildRewardEffects(layers);
    BuildCovers(layers);
}

}  // namespace vellmora
