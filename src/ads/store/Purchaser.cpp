#include "ads/store/Purchaser.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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

/// What the store sells: the products that are priced in money.
bool IsSoldInStore(const PurchaseInfo& product) {
    return product.Type != PurchaseType::Crystal && Price::Parse(product.Price).has_value();
}

std::vector<StoreListing> Listings() {
    std::vector<StoreListing> listings;
    for (const PurchaseInfo& product : TheGd().Purchases) {
        if (!IsSoldInStore(product)) continue;
        listings.push_back({.Id = product.PlatformID(),
                            .Title = Localize(product.NoteId, product.Amount),
                            .Picture = "icons/" + product.IconId,
                            .ListPrice = *Price::Parse(product.Price)});
    }
    return listings;
}

void Report(const PurchaseInfo& product, const StoreReceipt& receipt, int crystalMultiplier) {
    const bool crystals = product.Category == PurchaseCategory::Crystals;
    const bool onSale = crystals ? crystalMultiplier > 1 : product.Category == PurchaseCategory::Starterpack;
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

using Multipliers = DbValue<OrderedMap<std::string, std::int64_t>>;

/// Writes at once.
void Keep(Multipliers& multipliers, const std::string& key, int multiplier) {
    multipliers.Edit()[key] = multiplier;
    multipliers.ForceSetSave();
}

/// Keeps the keys that `keep` holds to, and writes at once when that drops any.
void KeepOnly(Multipliers& multipliers, const std::function<bool(const std::string&)>& keep) {
    OrderedMap<std::string, std::int64_t> kept;
    for (const auto& [key, multiplier] : multipliers.Value()) {
        if (keep(key)) kept[key] = multiplier;
    }
    if (kept.size() == multipliers.Value().size()) return;
    multipliers.Edit() = std::move(kept);
    multipliers.ForceSetSave();
}

void Forget(Multipliers& multipliers, const std::string& key) {
    KeepOnly(multipliers, [&key](const std::string& other) { return other != key; });
}

/// As kept in the save: anything but what the x3 offer gives counts as no offer.
int MultiplierOf(const std::int64_t* kept) {
    return kept != nullptr && *kept == X3CrystalMultiplier ? X3CrystalMultiplier : 1;
}

bool IsNoted(const std::string& orderId) {
    const std::vector<std::string>& delivered = TheData().DeliveredOrders.Value();
    return std::ranges::find(delivered, orderId) != delivered.end();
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
    _connections +=
        TheData().DiscountStarterX3.ListenUpdates([this](const DiscountElement& old, const DiscountElement&) {
            // The screen shows what stood before the first change of the frame.
            if (_offerMovedInFrame == Time::FrameCount()) return;
            _offerMovedInFrame = Time::FrameCount();
            _multiplierBeforeMove = CrystalMultiplierOf(old);
        });
    Connect();
}

int Purchaser::ShownCrystalMultiplier() const {
    return _offerMovedInFrame == Time::FrameCount() ? _multiplierBeforeMove : CrystalMultiplier();
}

void Purchaser::OnDestroy() {
    // The save of the next scene may be a wiped one, which has no prices yet.
    Active->Edit() = false;
}

void Purchaser::Connect() {
    Online<Store>().Initialize(
        Listings(), WhileAlive([this](const std::optional<Store::Prices>& prices) {
            if (prices) {
                OnConnected(*prices);
                return;
            }
            // Once, since an offline run would fill the log.
            if (!std::exchange(_toldOutOfReach, true))
                Log::Trace("The store is out of reach, and is asked again every few seconds");
            StartRoutine(ConnectLater());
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
    const std::vector<StoreReceipt> unfinished = Online<Store>().Unfinished();
    ForgetFinished(unfinished);
    for (const StoreReceipt& receipt : unfinished) {
        const PurchaseInfo* product = TheGd().FindPurchase(receipt.ProductId);
        if (product == nullptr || !IsSoldInStore(*product)) {
            Log::Failure("The store holds an order of " + receipt.ProductId +
                         ", which it does not sell: it is not delivered");
        } else if (IsNoted(receipt.OrderId)) {
            StartRoutine(Settle(receipt));
        } else {
            Log::Trace("Delivering the unfinished order of " + receipt.ProductId);
            DeliverOrder(*product, receipt);
        }
    }
    // Every press of an earlier run has led to an order delivered just now, or to none.
    KeepOnly(TheData().PressedMultipliers, [](const std::string& /*product*/) { return false; });
}

void Purchaser::ForgetFinished(const std::vector<StoreReceipt>& unfinished) {
    const auto isUnfinished = [&unfinished](const std::string& orderId) {
        return std::ranges::find(unfinished, orderId, &StoreReceipt::OrderId) != unfinished.end();
    };
    Data& data = TheData();
    if (std::ranges::any_of(data.DeliveredOrders.Value(), std::not_fn(isUnfinished))) {
        std::erase_if(data.DeliveredOrders.Edit(), std::not_fn(isUnfinished));
        data.DeliveredOrders.ForceSetSave();
    }
    // The store finishes an order only once it is reported.
    KeepOnly(data.UnreportedOrders, isUnfinished);
}

void Purchaser::BuyProductID(const std::string& id) {
    const PurchaseInfo* product = TheGd().FindPurchase(id);
    Cell<bool>& busy = TheData().WaitingEndOfPurchase;
    if (product == nullptr || !IsSoldInStore(*product) || !IsInitialized() || busy.Value() ||
        !Context::Current().SavesTheRun()) {
        PurchaseFailed.Send(id);
        return;
    }
    busy.SetValue(true);
    // What the shop showed is what the order gives, however long the store takes to answer.
    Keep(TheData().PressedMultipliers, id, ShownCrystalMultiplier());
    Online<Store>().Buy(id, WhileAlive([this, product](const std::optional<StoreReceipt>& receipt) {
                            OnAnswer(*product, receipt);
                        }));
}

void Purchaser::OnAnswer(const PurchaseInfo& product, const std::optional<StoreReceipt>& receipt) {
    TheData().WaitingEndOfPurchase.SetValue(false);
    if (!receipt) {
        Forget(TheData().PressedMultipliers, product.PlatformID());
        PurchaseFailed.Send(product.PlatformID());
        return;
    }
    DeliverOrder(product, *receipt);
    PurchaseCompleted.Send(product.PlatformID());
}

void Purchaser::DeliverOrder(const PurchaseInfo& product, const StoreReceipt& receipt) {
    Data& data = TheData();
    // An order that no press of this save placed was paid for without an offer that the game knows of.
    _deliveredMultiplier = MultiplierOf(data.PressedMultipliers.Value().Find(product.PlatformID()));
    Forget(data.PressedMultipliers, product.PlatformID());
    // The order is noted with the product, so that the same commit brings both into the save.
    data.DeliveredOrders.Edit().push_back(receipt.OrderId);
    data.DeliveredOrders.ForceSetSave();
    Keep(data.UnreportedOrders, receipt.OrderId, _deliveredMultiplier);
    const bool starterPack = product.Category == PurchaseCategory::Starterpack;
    if (!data.FirstInappPurchased.Value()) {
        data.FirstInappPurchased.SetValue(true);
        if (!starterPack) data.FirstInappPurchasedDate.SetValue(Time::Now());
    }
    data.TotalDonate.Add(receipt.PaidInUsd);
    if (starterPack) EndStarterPackOffer();
    // Last, because it ends with a save pass.
    Context::Current().Shop.HandleInAppPurchase(product.PlatformID(), _deliveredMultiplier);
    StartRoutine(Settle(receipt));
}

Routine Purchaser::Settle(StoreReceipt receipt) {
    // Should the scene go first, the next start finds the order noted in the save and settles it then.
    while (!TheData().Db()->IsCommitted()) co_await NextFrame();
    Multipliers& unreported = TheData().UnreportedOrders;
    if (const std::int64_t* multiplier = unreported.Value().Find(receipt.OrderId)) {
        // Only now, so that a run whose save has failed reports nothing that the next delivers again.
        if (const PurchaseInfo* product = TheGd().FindPurchase(receipt.ProductId))
            Report(*product, receipt, MultiplierOf(multiplier));
        Forget(unreported, receipt.OrderId);
        while (!TheData().Db()->IsCommitted()) co_await NextFrame();
    }
    Online<Store>().Finish(receipt.OrderId, WhileAlive([orderId = receipt.OrderId](bool finished) {
                               if (!finished) {
                                   Log::Failure("The store has not finished the order " + orderId +
                                                ": it stays noted as delivered");
                                   return;
                               }
                               std::erase(TheData().DeliveredOrders.Edit(), orderId);
                               TheData().DeliveredOrders.ForceSetSave();
                           }));
}

}  // namespace vellmora
