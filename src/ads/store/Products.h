#pragma once

namespace vellmora {

struct PurchaseInfo;

// The products that the offers sell. Each is null when the game data lacks it.
const PurchaseInfo* StarterPackProduct();
const PurchaseInfo* PrestigeProduct();
const PurchaseInfo* NoAdsProduct();

/// What crystal packs are multiplied by: 3 while the x3 offer runs, else 1.
int CrystalMultiplier();

} // namespace vellmora
