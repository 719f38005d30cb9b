#pragma once

namespace vellmora {

struct PurchaseInfo;

/// Gives the player what a product holds, a crystal pack `crystalMultiplier` times, and reports it. Paying
/// and saving are the caller's.
void Deliver(const PurchaseInfo& product, int crystalMultiplier);

}  // namespace vellmora
