/*
 * Fills the layers with all that concerns offers: the purchaser first, then the windows, icons and
 * controllers of each group.
 */
#include "scenes/offers/OffersScene.h"

#include "ads/store/Purchaser.h"
#include "scenes/main/MainLayers.h"
#include "scenes/offers/OfferParts.h"

namespace vellmora {

void BuildOffers(const MainLayers& layers) {
    layers.Controllers.Add<Purchaser>();
    BuildDoubleProfit(layers);
    BuildDiscounts(layers);
    BuildNoAdsOffer(layers);
    BuildShortageWindows(layers);
}

}  // namespace vellmora
