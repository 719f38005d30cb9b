/*
 * Chooses which pack answers a shortfall of crystals or cash, and works out what the x3 offer
 * multiplies crystal packs by. The choosers get the game data, amounts and multiplier as
 * arguments, so a caller reads the live values first. Two of them take the first pack that fits
 * and so depend on the order of the pack list; the third compares the whole list.
 */
#include "flow/purchases/ProductChoice.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"

namespace vellmora {

namespace {

constexpr std::string_view TopCrystalPack = "crystals_6";
constexpr std::string_view TopCashPack = "pallet_forcrystals";

}  // namespace

int CrystalMultiplier() {
    return CrystalMultiplierOf(TheData().DiscountStarterX3.Value());
}

int CrystalMultiplierOf(const DiscountElement& offer) {
    return offer.Type == DiscountType::X3 ? X3CrystalMultiplier : 1;
}

ActionDisposable FollowCrystalMultiplier(std::function<void(int multiplier)> show) {
    // The handler reads the multiplier from the data again instead of using its argument, so the
    // field must hold its new value by the time it is notified.
    return TheData().DiscountStarterX3.Bind(
        [show = std::move(show)](const DiscountElement& /*offer*/) { show(CrystalMultiplier()); });
}

const PurchaseInfo* FirstCrystalPackFor(const Gd& gd, double need, int multiplier) {
    for (const PurchaseInfo* pack : gd.PurchasesOf(PurchaseCategory::Crystals)) {
        if (static_cast<double>(pack->Amount) * multiplier >= need) return pack;
    }
    for (const PurchaseInfo& product : gd.Purchases) {
        if (product.Id.find(TopCrystalPack) != std::string::npos) return &product;
    }
    return nullptr;
}

// With 100 missing, a multiplier of 3 and packs of 80, 30 and 40, the 30 is skipped because 90 is
// not above 100, and 40 wins over 80 because 120 is enough. A pack that gives exactly the missing
// amount does not count.
const PurchaseInfo* SmallestCrystalPackAbove(const Gd& gd, std::int64_t missing, int multiplier) {
    const PurchaseInfo* smallestAbove = nullptr;
    const PurchaseInfo* largest = nullptr;
    for (const PurchaseInfo* pack : gd.PurchasesOf(PurchaseCategory::Crystals)) {
        if (largest == nullptr || pack->Amount > largest->Amount) largest = pack;
        if (std::int64_t{pack->Amount} * multiplier <= missing) continue;
        if (smallestAbove == nullptr || pack->Amount < smallestAbove->Amount) smallestAbove = pack;
    }
    return smallestAbove != nullptr ? smallestAbove : largest;
}

// Cash packs are worth their amount times the base reward: with 1000 needed, 400 held and a base
// reward of 50, a pack of 12 just fits, since 600 + 400 = 1000.
const PurchaseInfo* FirstCashPackFor(const Gd& gd, double need, double moneyHeld, double baseReward) {
    for (const PurchaseInfo* pack : gd.PurchasesOf(PurchaseCategory::Cash)) {
        if (baseReward * pack->Amount + moneyHeld >= need) return pack;
    }
    return gd.FindPurchase(TopCashPack);
}

}  // namespace vellmora
