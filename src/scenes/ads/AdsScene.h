#pragma once

namespace vellmora {

struct MainLayers;
class World;

/// The wrappers of the ad and offerwall services: made with the first main scene, and kept from then on.
void BuildAdServices(World& world);
void BuildWatchAdButton(const MainLayers& layers);
/// The offer of a money video, and the reward window.
void BuildVideoWindows(const MainLayers& layers);
/// The x3 and x2 offers.
void BuildBoosterOfferWindows(const MainLayers& layers);

}  // namespace vellmora
