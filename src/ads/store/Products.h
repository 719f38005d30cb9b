#pragma once

namespace vellmora {

struct PurchaseInfo;

// The products that the offers sell. Each is null when the game data lacks it.
const PurchaseInfo* StarterPackProduct();
const PurchaseInfo* PrestigeProduct();
const PurchaseInfo* NoAdsProduct();

}  // namespace vellmora
