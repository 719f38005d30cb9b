#pragma once

namespace vellmora {

struct PurchaseInfo;

/// Gives the player what a product holds, and reports it. Paying and saving are the caller's.
void Deliver(const PurchaseInfo& product);

}  // namespace vellmora
