#include "ads/store/Purchaser.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "economy/shop/ShopController.h"
#include "flow/purchases/ProductChoice.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

constexpr double ReconnectSeconds = 5;

std::vector<StoreListing> Listings() {
    std::vector<StoreListing> listings;
    for (const PurchaseInfo& product : TheGd().Purchases) {
        const auto price = Price::Parse(product.Price);
        if (product.Type == PurchaseType::Crystal || !price) continue;
        listings.push_back({.Id = product.PlatformID(),
                            .Title = Localize(product.NoteId, product.Amount),
                            .Picture = "icons/" + product.IconId,
                            .ListPrice = *price});
    }
    return listings;
}

void Report(const PurchaseInfo& product, const StoreReceipt& receipt) {
    const bool crystals = product.Category == PurchaseCategory::Crystals;
    const bool onSale =
        crystals ? CrystalMultiplier() > 1 : product.Category == PurchaseCategory::Starterpack;
    Loco& loco = TheLoco();
    loco.Purchase(onSale ? LocoPurchaseType::sales : LocoPurchaseType::simple, product.GetName(),
                  receipt.PaidInUsd, crystals);
    loco.AttributionPurchase(receipt.Paid.Amount, receipt.Paid.Currency, receipt.OrderId, product.GetName());
    loco.AttributionPurchase(product.PlatformID());
    loco.BackendRevenuePurchase(receipt.PaidInUsd);
}

void EndStarterPackOffer() {
    Cell<DiscountElement>& offer = TheData().DiscountStarterX3;
    if (offer.Value().Type != DiscountType::StarterPack) return;
    const int pauseHours = TheGd().DiscountInfo.At(DiscountType::StarterPack).Break;
    offer.SetValue({.EndDate = Time::Now().AddHours(pauseHours), .Type = DiscountType::None});
}

/// The order is noted with the product, so that the same commit brings both into the save.
void Deliver(const PurchaseInfo& product, const StoreReceipt& receipt) {
    Data& data = TheData();
    data.DeliveredOrders.Edit().push_back(receipt.OrderId);
    data.DeliveredOrders.ForceSetSave();
    const bool starterPack = product.Category == PurchaseCategory::Starterpack;
    if (!data.FirstInappPurchased.Value()) {
        data.FirstInappPurchased.SetValue(true);
        if (!starterPack) data.FirstInappPurchasedDate.SetValue(Time::Now());
    }
    data.TotalDonate.Add(receipt.PaidInUsd);
    if (starterPack) EndStarterPackOffer();
    // Last, because it ends with a save pass.
    Context::Current().Shop.HandleInAppPurchase(product.PlatformID());
}

}  // namespace

std::optional<Price> Purchaser::PriceOf(const PurchaseInfo& product) {
    const std::string* text = TheData().ItemsCost.Value().Find(product.PlatformID());
    if (text == nullptr) return std::nullopt;
    // A save from before prices were kept as amount and currency holds the tags that were shown.
    const auto price = Price::Parse(*text);
    return price ? price : Price::ParseShown(*text);
}

std::optional<std::string> Purchaser::PriceTagOf(const PurchaseInfo& product) {
    const auto price = PriceOf(product);
    return price ? std::optional(Utils::PriceText(*price)) : std::nullopt;
}

std::string Purchaser::ListedPriceTagOf(const PurchaseInfo& product) {
    const auto price = PriceOf(product);
    if (price) return Utils::PriceText(*price);
    const auto listed = Price::Parse(product.Price);
    return listed ? Utils::PriceText(*listed) : "";
}

void Purchaser::Start() {
    Connect();
}

void Purchaser::OnDestroy() {
    // The save of the next scene may be a wiped one, which has no prices yet.
    Active->Edit() = false;
}

void Purchaser::Connect() {
    Online<Store>().Initialize(Listings(), WhileAlive([this](const std::optional<Store::Prices>& prices) {
                                   if (prices) {
                                       OnConnected(*prices);
                                   } else {
                                       StartRoutine(ConnectLater());
                                   }
                               }));
}

Routine Purchaser::ConnectLater() {
    co_await WaitSeconds(ReconnectSeconds);
    Connect();
}

void Purchaser::OnConnected(const Store::Prices& prices) {
    OrderedMap<std::string, std::string> texts;
    // Kept as amount and currency, so that the offers can work with the number.
    for (const auto& [id, price] : prices) texts[id] = price.Text();
    TheData().ItemsCost.SetValue(std::move(texts));
    Active->SetValue(true);
    DeliverUnfinished();
}

void Purchaser::DeliverUnfinished() {
    // It would be lost with this run, and delivered again by the next.
    if (!Context::Current().SavesTheRun()) return;
    for (const StoreReceipt& receipt : Online<Store>().Unfinished()) {
        const std::vector<std::string>& delivered = TheData().DeliveredOrders.Value();
        if (std::ranges::find(delivered, receipt.OrderId) == delivered.end()) {
            const PurchaseInfo* product = TheGd().FindPurchase(receipt.ProductId);
            if (product == nullptr) {
                Log::Failure("The store holds an order of the unknown product " + receipt.ProductId);
                continue;
            }
            Log::Trace("Delivering the unfinished order of " + receipt.ProductId);
            Deliver(*product, receipt);
            Report(*product, receipt);
        }
        StartRoutine(FinishOnceCommitted(receipt.OrderId));
    }
}

void Purchaser::BuyProductID(const std::string& id) {
    const PurchaseInfo* product = TheGd().FindPurchase(id);
    Cell<bool>& busy = TheData().WaitingEndOfPurchase;
    if (product == nullptr || !IsInitialized() || busy.Value() || !Context::Current().SavesTheRun()) {
        PurchaseFailed.Send(id);
        return;
    }
    busy.SetValue(true);
    Online<Store>().Buy(id, WhileAlive([this, product](const std::optional<StoreReceipt>& receipt) {
                            OnAnswer(*product, receipt);
                        }));
}

void Purchaser::OnAnswer(const PurchaseInfo& product, const std::optional<StoreReceipt>& receipt) {
    TheData().WaitingEndOfPurchase.SetValue(false);
    if (!receipt) {
        PurchaseFailed.Send(product.PlatformID());
        return;
    }
    Deliver(product, *receipt);
    Report(product, *receipt);
    StartRoutine(FinishOnceCommitted(receipt->OrderId));
    PurchaseCompleted.Send(product.PlatformID());
}

Routine Purchaser::FinishOnceCommitted(std::string orderId) {
    // Should the scene go first, the next start finds the order noted in the save and only finishes it.
    while (!TheData().Db()->IsCommitted()) co_await NextFrame();
    Online<Store>().Finish(orderId);
    std::erase(TheData().DeliveredOrders.Edit(), orderId);
    TheData().DeliveredOrders.ForceSetSave();
}

}  // namespace vellmora
