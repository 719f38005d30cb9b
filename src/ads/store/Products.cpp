/*
 * Looks up the products of the offers in the game data, where the first match wins.
 */
#include "ads/store/Products.h"

#include "core/Context.h"
#include "core/gamedata/Gd.h"

namespace vellmora {

namespace {

const PurchaseInfo* FirstOf(PurchaseCategory category) {
    const auto products = TheGd().PurchasesOf(category);
    return products.empty() ? nullptr : products.front();
}

}  // namespace

const PurchaseInfo* StarterPackProduct() {
    return FirstOf(PurchaseCategory::Starterpack);
}

const PurchaseInfo* PrestigeProduct() {
    return FirstOf(PurchaseCategory::Prestige);
}

const PurchaseInfo* NoAdsProduct() {
    for (const PurchaseInfo& product : TheGd().Purchases) {
        // Matched by a part of the note id, so the entry must keep "removeads" in it to be found.
        // The pointer leads into the game data itself.
        if (product.NoteId.find("removeads") != std::string::npos) return &product;
    }
    return nullptr;
}

}  // namespace vellmora
