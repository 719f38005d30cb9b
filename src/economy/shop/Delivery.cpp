/*
 * Turns a bought product into what the player gets, choosing the route by its category. Starter
 * packs, crystal packs and remove-ads products also end the ads; boosters, cash and permanent
 * boosts do not. Boosters and permanent boosts are first matched to a record of the game data by
 * shop id, and without a match nothing is given or reported.
 */
#include "economy/shop/Delivery.h"

#include <optional>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "economy/logic/Logic.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopController.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

/// The first key of the table whose record is sold as this product.
template <class Key, class Info>
std::optional<Key> SoldAs(const OrderedMap<Key, Info>& table, const PurchaseInfo& product) {
    for (const auto& [key, info] : table) {
        if (info.ShopID == product.PlatformID()) return key;
    }
    return std::nullopt;
}

/// Any payment in the store ends the banner and the interstitials. Each start derives `AdsAvailable` from the
/// payment flag anew, so it is the flag that makes this last.
void TurnAdsOff() {
    TheData().IsPlayerAnyPayment.SetValue(true);
    TheData().AdsAvailable.SetValue(false);
}

// Amount counts the crystals and Amount2 the boosters of each type: 500 and 3 give 500 crystals
// and 12 boosters, 3 of each of the four types.
void DeliverStarterPack(const PurchaseInfo& product) {
    TurnAdsOff();
    TheData().Crystals.Add(product.Amount);
    for (const BoosterType type :
         {BoosterType::Jackpot, BoosterType::Moneygun, BoosterType::Stocks, BoosterType::Safe}) {
        TheData().BoosterCount.at(type).Add(product.Amount2);
        TheLoco().Boosters(BoosterEventType::income, "by inapp", product.NoteId, type, product.Amount2);
    }
    TheLoco().SalesEvent("StarterPack", "buy");
    TheLoco().CrystalsEvent(PrestigeEventType::Income, "StarterPack", "inapp-sales", {}, product.Amount);
}

void DeliverBoosters(const PurchaseInfo& product) {
    const auto type = SoldAs(TheGd().BasicBoosterInfo, product);
    if (!type) return;
    TheLoco().Boosters(BoosterEventType::income, "by crystals", product.NoteId, *type, product.Amount);
    TheLoco().CrystalsEvent(PrestigeEventType::Decome, product.NoteId, "boosters", {},
                            product.CrystalPrice());
    TheData().BoosterCount.at(*type).Add(product.Amount);
}

void DeliverCash(const PurchaseInfo& product) {
    Data& data = TheData();
    // Amount is a number of base rewards, not of money: at a base reward of 200, an amount of 5
    // pays 1000.
    const double reward = data.BaseReward.Value() * product.Amount;
    TheLoco().SessionRevenue(product.GetName(), reward);
    data.Money.Add(reward);
    data.Money.ForceSetSave();
    TheLoco().CrystalsEvent(PrestigeEventType::Decome, product.NoteId, "valute", {}, product.CrystalPrice());
}

void DeliverPermanentBoost(const PurchaseInfo& product) {
    Context& context = Context::Current();
    const auto category = SoldAs(context.Gd.NonConsumableInfo, product);
    // Shop is no permanent boost, so a record under that key counts as no match.
    if (!category || *category == ItemInfoTypes::Shop) return;
    // One above what is owned: the limit, the stored count and the reported cost all go by the
    // level that this purchase reaches.
    const int count = context.Data.NonConsumableInShop[*category] + 1;
    if (count > context.Gd.NonConsumableInfo.At(*category).MaxCount) return;

    context.Data.NonConsumableInShop.Set(*category, count);
    // Called after the count is stored, since it gets no argument that would tell it of the
    // purchase.
    context.Logic.InitNonConsumableRatios();
    context.Loco.CrystalsEvent(PrestigeEventType::Decome, product.NoteId, "boost profit",
                               std::to_string(count), context.Shop.GetNonConsumableCost(*category, count));
}

void DeliverCrystals(const PurchaseInfo& product, int multiplier) {
    const bool onSale = multiplier > 1;
    // Widened before multiplying, so that a large pack cannot overflow int: 1000 at a multiplier
    // of 3 gives 3000. A multiplier of 1 is an ordinary sale.
    const std::int64_t amount = std::int64_t{product.Amount} * multiplier;
    if (onSale) TheLoco().SalesEvent("X3", "buy");
    TheData().Crystals.Add(amount);
    TurnAdsOff();
    TheLoco().CrystalsEvent(PrestigeEventType::Income, product.NoteId, onSale ? "inapp_sales" : "inapp", {},
                            amount);
}

}  // namespace

void Deliver(const PurchaseInfo& product, int crystalMultiplier) {
    switch (product.Category) {
        case PurchaseCategory::Starterpack: DeliverStarterPack(product); break;
        case PurchaseCategory::Booster: DeliverBoosters(product); break;
        case PurchaseCategory::Cash: DeliverCash(product); break;
        case PurchaseCategory::NonConsumable: DeliverPermanentBoost(product); break;
        case PurchaseCategory::Crystals: DeliverCrystals(product, crystalMultiplier); break;
        case PurchaseCategory::Prestige: Context::Current().Prestige.BuyPrestigeDiscount(true); break;
        case PurchaseCategory::None:
            // These products have no category, so the end of the id decides; another id here gives
            // nothing.
            if (product.Id.ends_with("removeads")) TurnAdsOff();
            break;
    }
}

}  // namespace vellmora
