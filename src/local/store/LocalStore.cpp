/*
 * Sells the listed products through a confirmation sheet and keeps a receipt for each order until
 * the game finishes it. Buy opens the sheet, Charge records the payment before the game hears of
 * it, Unfinished reads the open orders back, and Finish strikes one out. The constructor checks
 * the whole record first, and damage there makes the store unreachable, which Initialize, Buy,
 * Charge and Finish all respect. In memory the record is kept in step with the file, so a save
 * that fails is undone.
 */
#include "local/store/LocalStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "local/RandomId.h"
#include "local/Sheet.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/device/Network.h"
#include "platform/device/System.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

constexpr std::size_t OrderIdLength = 16;

/// The sheet is the store's, not the game's, so it names the price as a store's own tag does, "$2.99" or
/// "269.10 RUB", and writes the sum as the system does, whose language its words speak: "269,10 RUB".
std::string StoreTag(const Price& price) {
    std::string tag = price.Shown();
    if (Device().System.PrefersRussian()) std::ranges::replace(tag, '.', ',');
    return tag;
}

std::string Write(const StoreReceipt& receipt) {
    // The order id is left out because it is the key of the entry, and Read gets it from there.
    // Both functions must agree on the field names, or stored receipts count as damage.
    return nlohmann::json{{"product", receipt.ProductId},
                          {"amount", receipt.Paid.Amount},
                          {"currency", receipt.Paid.Currency},
                          {"usd", receipt.PaidInUsd}}
        .dump();
}

/// None when the text is no receipt.
std::optional<StoreReceipt> Read(const std::string& orderId, const std::string& text) {
    // With exceptions off, broken text gives a discarded value instead of throwing. The first at()
    // on that value then throws, so broken text ends in the same handler as a missing field or one
    // of the wrong type.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    try {
        return StoreReceipt{.OrderId = orderId,
                            .ProductId = json.at("product").get<std::string>(),
                            .Paid = {.Amount = json.at("amount").get<double>(),
                                     .Currency = json.at("currency").get<std::string>()},
                            .PaidInUsd = json.at("usd").get<double>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The sheet gives no answer itself: Buy runs one action, and a dismissal runs the other.
void OpenConfirmation(const StoreListing& listing, const Price& price, Action buy, Action cancel) {
    Sheet& sheet = Sheet::Open({.Name = "StoreSheet",
                                .Title = InSystemLanguage("Store", "Магазин"),
                                .BodyHeight = 560,
                                .OnDismissed = std::move(cancel)});
    sheet.Body().AddChild("Picture").At(0, 160).Sized(230, 230).Add<Image>(listing.Picture);
    sheet.AddText("Product", listing.Title, 52, -5, 80);
    sheet.AddText("Price", StoreTag(price), 72, -95, 90);
    sheet.AddText("Free", InSystemLanguage("No real money is charged.", "Настоящие деньги не списываются."),
                  40, -195, 70);
    sheet.AddDismissButton("Cancel", InSystemLanguage("Cancel", "Отмена"));
    sheet.AddButton("Buy", InSystemLanguage("Buy", "Купить"), "ui/button_green", std::move(buy));
}

}  // namespace

LocalStore::LocalStore() {
    std::optional<std::string> damage = _unfinished.Damage();
    for (const auto& [orderId, text] : _unfinished.All()) {
        // Keeps the first damage found, for the log. One unreadable receipt is enough to close the
        // store.
        if (!damage && !Read(orderId, text)) damage = "the order " + orderId + " is no receipt";
    }
    if (!damage) return;
    // Taken for empty, the record would tell the game that every order it noted is finished, and the next
    // sale would write over the payments that it holds.
    _cannotReadItsRecord = true;
    Log::Failure("The store cannot read its record " + _unfinished.Path() + ", since " + *damage +
                 ": it is out of reach in this run, and the record is kept as it stands");
}

void LocalStore::Initialize(std::vector<StoreListing> listings,
                            std::function<void(const std::optional<Prices>&)> answer) {
    std::optional<Prices> prices;
    // When the store is out of reach, the answer carries no prices and the earlier listings stay
    // in place.
    if (IsReachable()) {
        _listings = std::move(listings);
        prices.emplace();
        for (const StoreListing& listing : _listings) prices->emplace(listing.Id, PriceOf(listing));
    }
    Engine::Current().Post([answer = std::move(answer), prices = std::move(prices)] { answer(prices); });
}

void LocalStore::Buy(const std::string& id, std::function<void(const std::optional<StoreReceipt>&)> answer) {
    // Serves both the early failure and a cancelled sheet, so the game hears of these as a
    // purchase without a receipt.
    const Action fail = [answer] { answer(std::nullopt); };
    const auto listing = std::ranges::find(_listings, id, &StoreListing::Id);
    if (listing == _listings.end() || !IsReachable()) {
        Engine::Current().Post(fail);
        return;
    }
    // The listing is copied into the action, because another Initialize may replace the listings
    // while the sheet is open and leave the iterator dangling.
    OpenConfirmation(*listing, PriceOf(*listing),
                     WhileAlive([this, answer, listing = *listing] { answer(Charge(listing)); }), fail);
}

bool LocalStore::IsReachable() const {
    return !Unavailable && !_cannotReadItsRecord && Device().Network.IsReachable();
}

Price LocalStore::PriceOf(const StoreListing& listing) const {
    if (!Currency) return listing.ListPrice;
    // Converts and rounds to two decimals: 2.99 at 90 per dollar becomes 269.10. Sheet, price list
    // and receipt all take their price from here, so they agree as long as the currency is
    // unchanged.
    return {RoundHalfEven(listing.ListPrice.Amount * Currency->PerDollar, 2), Currency->Code};
}

std::optional<StoreReceipt> LocalStore::Charge(const StoreListing& listing) {
    // Checked again, since the network may have gone while the sheet was open.
    if (DeclinesPayment || !IsReachable()) return std::nullopt;
    // The list prices are in dollars.
    StoreReceipt receipt{.OrderId = RandomId(OrderIdLength),
                         .ProductId = listing.Id,
                         .Paid = PriceOf(listing),
                         .PaidInUsd = listing.ListPrice.Amount};
    // The receipt holds the price in the player's currency and the list price in dollars, for
    // example 269.10 and 2.99.
    _unfinished.Set(receipt.OrderId, Write(receipt));
    if (!_unfinished.Save()) {
        // Without this, Unfinished would hand out an order whose purchase was answered as failed.
        _unfinished.Remove(receipt.OrderId);
        return std::nullopt;
    }
    ++_sales;
    return receipt;
}

std::vector<StoreReceipt> LocalStore::Unfinished() const {
    std::vector<StoreReceipt> receipts;
    for (const auto& [orderId, text] : _unfinished.All()) {
        // Entries that cannot be read are skipped here, as the constructor has already reported
        // the damage.
        if (auto receipt = Read(orderId, text)) receipts.push_back(std::move(*receipt));
    }
    return receipts;
}

void LocalStore::Finish(const std::string& orderId, std::function<void(bool finished)> answer) {
    // An order that is not on record counts as finished when the store is reachable, so finishing
    // the same order twice succeeds both times.
    bool finished = IsReachable();
    if (const auto receipt = _unfinished.Find(orderId); receipt && finished) {
        _unfinished.Remove(orderId);
        finished = _unfinished.Save();
        // What the file still holds is what the next start is handed.
        if (!finished) _unfinished.Set(orderId, *receipt);
    }
    Engine::Current().Post([answer = std::move(answer), finished] { answer(finished); });
}

}  // namespace vellmora
