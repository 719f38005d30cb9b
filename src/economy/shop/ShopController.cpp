/*
 * Handles a click on something for sale. Menu levels are paid for with money; shop products go to
 * PurchaseState or are bought with crystals on the spot. When money or crystals fall short, the
 * player is led to SuggestInAppState. A crystal purchase passes through HandleInAppPurchase, which
 * delivers and saves, before the level's callback and any celebration.
 */
#include "economy/shop/ShopController.h"

#include <algorithm>
#include <cmath>

#include "ads/offers/discounts/ShowDiscountWindowState.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/ButtonClickUtilities.h"
#include "economy/menu/RowState.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/Delivery.h"
#include "flow/purchases/InappEffectBoosterState.h"
#include "flow/purchases/InappEffectMoneyState.h"
#include "flow/purchases/PurchaseState.h"
#include "flow/purchases/SuggestInAppState.h"
#include "flow/startup/BootstrapState.h"
#include "platform/base/Numbers.h"
#include "platform/engine/draw/Sprite.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

State& CurrentState() {
    return *TheFsm().CurrentState;
}

const PurchaseInfo* ProductOf(const ItemClick& click) {
    // A record carried by the click wins; otherwise the click's id is sought among the products'
    // NoteId, not among the platform ids that ShopLevelOf works with.
    if (click.PurchaseInfo != nullptr) return click.PurchaseInfo;
    const auto& products = TheGd().Purchases;
    const auto found = std::ranges::find(products, click.Id, &PurchaseInfo::NoteId);
    return found == products.end() ? nullptr : &*found;
}

/// Null when the game data has no shop item for the product.
const MenuItemLevel* ShopLevelOf(const std::string& productId) {
    const auto& items = TheGd().Items.At(ItemInfoTypes::Shop);
    const auto found = std::ranges::find(items, productId, &ItemInfo::Id);
    if (found == items.end()) return nullptr;
    // The item's position in the list is the index of its level, so both must keep the same order.
    return &TheData().Level(ItemInfoTypes::Shop, static_cast<int>(found - items.begin()));
}

/// Null for a product that is not celebrated.
StatePtr CelebrationOf(const PurchaseInfo& product) {
    switch (product.Category) {
        case PurchaseCategory::Prestige:
        case PurchaseCategory::Cash: return std::make_shared<InappEffectMoneyState>(TheFsm().MainState);
        case PurchaseCategory::Booster:
            return std::make_shared<InappEffectBoosterState>(
                product.Amount, GameContext::Instance->IconsAtlas.GetSprite(product.IconId),
                TheFsm().MainState);
        default: return nullptr;
    }
}

}  // namespace

void ShopController::HandleInnerShopPurchase(const ItemClick& click) {
    if (click.ItemType != ItemInfoTypes::Shop) return BuyLevel(click.ItemType, click.Index);

    const PurchaseInfo* product = ProductOf(click);
    if (product == nullptr || CurrentState().Is<BootstrapState>()) return;
    if (product->Type != PurchaseType::Crystal) {
        // Nothing is delivered here. The callback owns a copy of the id and looks the level up
        // when it runs, so it needs neither the click nor the product to live on.
        CurrentState().GoTo<PurchaseState>(product->PlatformID(), ButtonClick::Shop,
                                           [id = product->PlatformID()] {
                                               if (const MenuItemLevel* level = ShopLevelOf(id))
                                                   level->CallbackInvoke();
                                           });
    } else if (product->Category == PurchaseCategory::Prestige && !click.Purchase) {
        // A prestige click without Purchase opens the discount window; one with it set goes on to
        // pay.
        CurrentState().GoTo(std::make_shared<ShowDiscountWindowState>()->SetPrestigeParameters(true));
    } else {
        BuyForCrystals(*product);
    }
}

void ShopController::BuyLevel(ItemInfoTypes type, int index) {
    Data& data = TheData();
    MenuItemLevel& level = data.Level(type, index);
    // A row of this type stops silently at LevelsPerBuilding, or while its building is not open;
    // index 0 skips the second test.
    if (type == ItemInfoTypes::Bu &&
        (level.Value() >= ItemLevelRule::LevelsPerBuilding || (index > 0 && !IsBuildingOpen(data, index))))
        return;

    const double price = level.Price.Value();
    // A price that grew past every number is never paid, not even from a fortune that did too: the money
    // would become NaN.
    if (std::isfinite(price) && price <= data.Money.Value()) {
        Sounder::Play("purchase");
        data.Money.Add(-price);
        data.Money.ForceSetSave();
        level.Add(1);
        level.ForceSetSave();
        // Runs after both money and level have changed. The report below then carries the new
        // level, and counts rows from 1: index 0 is reported as 1.
        level.CallbackInvoke();
        TheLoco().ItemBuy(type, index + 1, level.Value(), TheGd().Items.At(type).at(index).Id);
    } else if (level.IsAvailableNow.Value() != MenuItemState::LOCKED &&
               !CurrentState().Is<BootstrapState>()) {
        // Reached when the price is too high for a row that is not locked: at a price of 500 and
        // money of 300, the suggestion is given the full 500.
        CurrentState().GoTo<SuggestInAppState>(price, ButtonClickUtilities::ToButtonClick(type), false);
    }
}

void ShopController::BuyForCrystals(const PurchaseInfo& product) {
    const MenuItemLevel* level = ShopLevelOf(product.PlatformID());
    // Checked before payment, so a product without a shop item costs nothing.
    if (level == nullptr) return;

    auto& crystals = TheData().Crystals;
    const std::int64_t price = CrystalCostOf(product);
    // Having exactly the price is enough: at 80, 80 crystals buy and 79 lead to the suggestion.
    if (crystals.Value() < price)
        return CurrentState().GoTo<SuggestInAppState>(static_cast<double>(price), ButtonClick::Shop, true);

    Sounder::Play("purchase");
    crystals.Add(-price);
    crystals.ForceSetSave();
    HandleInAppPurchase(product.PlatformID());
    level->CallbackInvoke();
    // Comes last because it leaves the current state; by then the purchase has been delivered and
    // saved.
    if (StatePtr celebration = CelebrationOf(product)) CurrentState().GoTo(std::move(celebration));
}

void ShopController::HandleInAppPurchase(const std::string& purchaseId, int crystalMultiplier) {
    const PurchaseInfo* product = TheGd().FindPurchase(purchaseId);
    if (product == nullptr) return;
    Deliver(*product, crystalMultiplier);
    GameContext::Instance->SaveAllData();
    // Paid for once: what the store delivered must survive the damage that a restore undoes.
    GameContext::Instance->KeepGoodCopy();
}

std::int64_t ShopController::GetNonConsumableCost(ItemInfoTypes type, int level) const {
    const NonConsumableInfo& info = TheGd().NonConsumableInfo.At(type);
    const PurchaseInfo* product = TheGd().FindPurchase(PurchaseCategory::NonConsumable, info.ShopID);
    if (product == nullptr) return -1;
    auto cost = static_cast<float>(product->CrystalPrice());
    // Level 1 costs the product's own price and each further level multiplies it: 100 with a
    // progression of 1.5 gives 150 at level 2 and 225 at level 3.
    for (int step = 2; step <= level; ++step) cost *= info.CostProgression;
    return Saturate<std::int64_t>(cost);
}

std::int64_t ShopController::CrystalCostOf(const PurchaseInfo& product) {
    // Prestige alone is priced by the current deficit. The shop cells and BuyForCrystals both ask
    // here, so they follow one rule.
    if (product.Category != PurchaseCategory::Prestige) return product.CrystalPrice();
    PrestigeController& prestige = Context::Current().Prestige;
    return prestige.GetDiscountCrystalCost(prestige.GetPrestigeDeficit());
}

}  // namespace vellmora
