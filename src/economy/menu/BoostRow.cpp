/*
 * Shows one permanent boost on a menu row and keeps the row in step with the number owned.
 * FillBoostRow looks up the product, switches the row off when there is none, and otherwise draws
 * it once and again on each update of that count. The listener holds the row by reference and the
 * product by pointer, so both must outlive the collector's connections.
 */
#include "economy/menu/BoostRow.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Const.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/ConnectionCollector.h"
#include "economy/menu/Element.h"
#include "economy/shop/ShopController.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

void ShowBoost(Element& row, ItemInfoTypes type, const PurchaseInfo& product) {
    const NonConsumableInfo& info = TheGd().NonConsumableInfo.At(type);
    const int count = TheData().NonConsumableInShop[type];
    const bool complete = count >= info.MaxCount;
    // The title and the cost describe the purchase still to come: with 2 owned of 5, both are
    // worked out for 3. At the maximum there is no next one, so the title keeps the boost already
    // reached.
    const int next = complete ? count : count + 1;

    const int percent = Saturate<int>(info.Ratio * static_cast<float>(next) * 100 + 0.5f);
    row.Title.SetValue(Gd::Localize(product.NoteId, std::to_string(percent)));
    row.CountText->SetValue(complete ? "MAX" : std::to_string(count));
    for (int dot = 0; Image * image : row.Slider) image->Owner().SetActive(dot++ < count);

    const std::int64_t cost = Context::Current().Shop.GetNonConsumableCost(type, next);
    // A cost equal to the balance can still be paid, and a completed row is never red.
    const bool tooDear = !complete && TheData().Crystals.Value() < cost;
    row.SetButtonColor(tooDear ? ElementButtonColorType::Red : ElementButtonColorType::Gold);
    if (complete) {
        row.ShowDone();
    } else {
        row.ShowPrice(std::to_string(cost) +
                      (tooDear ? R"(<sprite="crystal_off" index=0>)" : R"(<sprite="crystal" index=0>)"));
    }
}

}  // namespace

void FillBoostRow(Element& row, ItemInfoTypes type, ConnectionCollector& collector) {
    const Gd& gd = TheGd();
    const PurchaseInfo* product =
        gd.FindPurchase(PurchaseCategory::NonConsumable, gd.NonConsumableInfo.At(type).ShopID);
    row.Owner().SetActive(product != nullptr);
    if (product == nullptr) return;

    row.Icon.Picture = GameContext::Instance->IconsAtlas.GetSprite(product->IconId);
    ShowBoost(row, type, *product);
    collector += TheData().NonConsumableInShop.ListenUpdates(
        [&row, type, product](const ItemInfoTypes& changed, const int&) {
            // The listener hears changes to other categories too, which must neither redraw nor
            // animate this row.
            if (changed != type) return;
            ShowBoost(row, type, *product);
            row.FXAnimator->SetTrigger(Const::AnimatorTriggerClick);
        });
}

}  // namespace vellmora
