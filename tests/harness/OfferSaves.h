#pragma once

#include "harness/Save.h"

namespace vellmora {

// Saves of a player past the tutorial, by the offer that runs.

Save WithoutOffers();
/// The starter pack or the x3 offer, whose window opens at the start.
Save WithDiscount(DiscountType type, double hoursLeft = 5);
/// After that many choice events, with no prestige points to show for them. The window opens at the start.
Save WithPrestigeOffer(int eventsDone);
/// The offer to remove ads opens at the first quiet moment.
Save WithNoAdsOfferDue();

}  // namespace vellmora
