/*
 * Fills shop cells with a product's texts, pictures and price. Each filler sets the fixed parts
 * first and then adds the live ones: store prices follow the purchaser, crystal prices the
 * player's crystals, and some descriptions the sale multiplier or the base reward. The
 * subscriptions go into the caller's collector and refer to the cell, some also to the product, so
 * both must stay alive until it is emptied.
 */
#include "economy/shop/ShopCells.h"

#include <fmt/format.h>

#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/DispExt.h"
#include "economy/menu/Element.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopController.h"
#include "flow/purchases/ProductChoice.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

const Sprite* IconSprite(std::string_view id) {
    return GameContext::Instance->IconsAtlas.GetSprite(id);
}

const Sprite* ListSprite(std::string_view id) {
    return GameContext::Instance->MainInfoListAtlas.GetSprite(id);
}

struct ButtonSprites {
    const Sprite* Usual;
    const Sprite* TooDear;
};

ButtonSprites OfferButton() {
    return {ListSprite("bar_button_blue"), ListSprite("bar_button_red")};
}

ButtonSprites PackButton(std::string_view usual) {
    return {IconSprite(usual), ListSprite("Item_buy_button_red")};
}

// A price tag is needed even for a free product: until the store is initialized and has one, the
// cell shows that it is waiting.
void ShowStorePrice(Element& cell, const PurchaseInfo& product) {
    const auto price = Purchaser::PriceTagOf(product);
    if (!Purchaser::IsInitialized() || !price) {
        cell.ShowWaiting();
    } else {
        cell.ShowPrice(product.Price == "0" ? Gd::Localize("free") : *price);
    }
}

void BindPrice(Element& cell, const PurchaseInfo& product, ButtonSprites button,
               ConnectionCollector& collector) {
    // Without a crystal price the player's crystals do not matter, so the button keeps its usual
    // look and just the price is renewed, when the purchaser or the item costs change.
    if (product.Type != PurchaseType::Crystal) {
        cell.SetButtonSprite(button.Usual);
        collector += DispExt::Combine([&cell, &product] { ShowStorePrice(cell, product); },
                                      {*Purchaser::Active, TheData().ItemsCost});
        return;
    }
    // The cost is worked out once, at binding, and compared with each new number of crystals. At a
    // cost of 50, 50 crystals keep the usual button and 49 bring the other.
    collector += TheData().Crystals.Bind([&cell, button, cost = ShopController::CrystalCostOf(product)](
                                             std::int64_t crystals) {
        const bool tooDear = crystals < cost;
        cell.ShowPrice(Gd::Localize(tooDear ? "crystaloffsprite1" : "crystalsprite1", std::to_string(cost)));
        cell.SetButtonSprite(tooDear ? button.TooDear : button.Usual);
    });
}

void SetElementsparams(Element& cell, const PurchaseInfo& product, std::string title,
                       std::string description) {
    cell.Title.SetValue(std::move(title));
    cell.Desc->SetValue(std::move(description));
    cell.Icon.Picture = IconSprite(product.IconId);
    // Hidden for every product at first; the crystal cell shows it again while the multiplier is
    // above 1.
    Utils::SetActiveSafe(cell.X3, false);
}

/// The usual amount, struck through by a stroke as long as its digits, and then the multiplied one.
std::string MultipliedAmountText(int amount, int multiplier) {
    // The stroke goes by the digits: 500 takes index 0, 5000 index 1, and 50000 or a longer number
    // index 2.
    const int stroke = amount <= 999 ? 0 : amount <= 9999 ? 1 : 2;
    return fmt::format(
        R"(<sprite="crystal" index=1> <size=35>{}</size><sprite="old_price_cross" index={}> {})", amount,
        stroke, std::int64_t{amount} * multiplier);
}

Routine UpdateRewardDescription(Text* description, std::string key, double rewards) {
    // Runs until it is stopped from outside and reads the base reward anew on each round: at 200,
    // 5 rewards describe a sum of 1000.
    for (;;) {
        description->SetValue(
            Gd::Localize(key, Utils::ShortStringCeiling(TheData().BaseReward.Value() * rewards)));
        co_await WaitSeconds(TheGd().BasicData.ShopAmountUpgrade);
    }
}

}  // namespace

void FillStarterPackCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector) {
    SetElementsparams(cell, product, Gd::Localize(product.NoteId, product.Amount),
                      Gd::Localize(product.NoteDescr));
    BindPrice(cell, product, OfferButton(), collector);
}

void FillPrestigeCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector) {
    // The points are read once, when the cell is filled, and do not follow the deficit afterwards.
    const std::string points = Utils::ShortStringCeiling(Context::Current().Prestige.GetPrestigeDeficit());
    SetElementsparams(cell, product, Gd::Localize(product.NoteId), Gd::Localize(product.NoteDescr, points));
    BindPrice(cell, product, OfferButton(), collector);
}

void FillCrystalsCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector) {
    SetElementsparams(cell, product, Gd::Localize(product.NoteId), {});
    // Comes after the fixed parts, which would otherwise blank the description and hide the mark
    // again.
    collector += FollowCrystalMultiplier([&cell, &product](int multiplier) {
        cell.Desc->SetValue(multiplier > 1 ? MultipliedAmountText(product.Amount, multiplier)
                                           : Gd::Localize(product.NoteDescr, product.Amount));
        Utils::SetActiveSafe(cell.X3, multiplier > 1);
    });
    cell.CountImage->Picture = IconSprite("Crystals_header_bg");
    BindPrice(cell, product, PackButton("Crystals_buy_button"), collector);
}

void FillBoosterCell(Element& cell, const PurchaseInfo& product, bool isTutor,
                     ConnectionCollector& collector) {
    SetElementsparams(cell, product, Gd::Localize(product.NoteId),
                      Gd::Localize(product.NoteDescr, product.Amount));
    const ButtonSprites button = PackButton("Booster_buy_button");
    const bool isGift = isTutor && product.InnerType == static_cast<int>(BoosterType::Jackpot);
    cell.CountText->SetValue("x" + std::to_string(isGift ? 1 : product.Amount));
    // The gift keeps out of BindPrice, so that a lack of crystals cannot replace its free price.
    if (isGift) {
        cell.ShowPrice(Gd::Localize("free"));
        cell.SetButtonSprite(button.Usual);
    } else {
        BindPrice(cell, product, button, collector);
    }
}

void FillCashCell(Element& cell, const PurchaseInfo& product, ConnectionCollector& collector) {
    SetElementsparams(cell, product, Gd::Localize(product.NoteId), {});
    FollowBaseReward(cell, product.NoteDescr, product.Amount, collector);
    cell.CountImage->Picture = IconSprite("Cash_header_bg");
    BindPrice(cell, product, PackButton("Cash_buy_button"), collector);
}

void FollowBaseReward(Element& cell, std::string key, double rewards, ConnectionCollector& collector) {
    // The cell runs the routine and the collector holds its stop, so emptying the collector ends
    // the updates. The key is moved in because the routine outlives this call.
    const RoutineHandle routine =
        cell.StartRoutine(UpdateRewardDescription(cell.Desc, std::move(key), rewards));
    collector += ActionDisposable([routine] { routine.Stop(); });
}

}  // namespace vellmora
