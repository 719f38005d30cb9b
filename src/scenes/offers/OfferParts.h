#pragma once

#include "scenes/kit/Kit.h"

namespace vellmora {

struct MainLayers;

void BuildDoubleProfit(const MainLayers& layers);
void BuildDiscounts(const MainLayers& layers);
void BuildNoAdsOffer(const MainLayers& layers);
void BuildShortageWindows(const MainLayers& layers);

/// A clock on a pill, with room for the time that an offer has left.
Text& AddOfferTimer(Object& parent, Vec2 at);
/// A spinner on a plate that hides the button's own face.
Object& AddButtonSpinner(const ButtonParts& button);

}  // namespace vellmora
