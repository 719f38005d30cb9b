#pragma once

namespace vellmora {

struct MainLayers;

/// The store's door, the offers with their icons, and the windows that answer a shortfall.
void BuildOffers(const MainLayers& layers);

}  // namespace vellmora
