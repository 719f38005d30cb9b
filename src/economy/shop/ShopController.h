#pragma once

#include <cstdint>
#include <string>

#include "economy/menu/ItemClick.h"

namespace vellmora {

/// Turns a press on the menu list into a purchase, and hands out what a bought product gives.
class ShopController {
public:
    /// Buys the level or product, starts its purchase in the store, or suggests a pack to a player who cannot
    /// pay.
    void HandleInnerShopPurchase(const ItemClick& click);

    /// Gives what the product holds, once it has been paid for, and saves. A crystal pack, which only the
    /// store sells, gives `crystalMultiplier` times its crystals. An unknown id changes nothing.
    void HandleInAppPurchase(const std::string& purchaseId, int crystalMultiplier = 1);

    /// The crystal price of a category's `level`-th permanent boost; -1 when it has no such product.
    std::int64_t GetNonConsumableCost(ItemInfoTypes type, int level) const;

    /// What a product that is paid with crystals costs now.
    static std::int64_t CrystalCostOf(const PurchaseInfo& product);

private:
    void BuyLevel(ItemInfoTypes type, int index);
    void BuyForCrystals(const PurchaseInfo& product);
};

}  // namespace vellmora
