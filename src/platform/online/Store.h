#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/Price.h"

namespace vellmora {

/// A product as the game presents it to the store.
struct StoreListing {
    std::string Id;
    std::string Title;
    /// A sprite's name.
    std::string Picture;
    Price ListPrice;
};

struct StoreReceipt {
    std::string OrderId;
    std::string ProductId;
    Price Paid;
    double PaidInUsd = 0;
};

/// Sells products for real money. Every call is answered exactly once. A payment stays unfinished until the
/// game has kept what it paid for, and until then the store hands it out again at every start, as it does one
/// that was made while the game was killed or could not save.
class Store {
public:
    /// What this player pays, by product id.
    using Prices = std::map<std::string, Price>;

    virtual ~Store() = default;

    /// Answers with nothing when the store cannot be reached.
    virtual void Initialize(std::vector<StoreListing> listings,
                            std::function<void(const std::optional<Prices>&)> answer) = 0;
    /// Answers with nothing when the purchase could not start, was cancelled or was declined.
    virtual void Buy(const std::string& id,
                     std::function<void(const std::optional<StoreReceipt>&)> answer) = 0;
    /// Every payment that is not finished: the game takes an order missing here for one that the store has
    /// finished. Known once the store has answered `Initialize` with prices, so a store that cannot tell them
    /// all answers that without prices.
    virtual std::vector<StoreReceipt> Unfinished() const = 0;
    /// The game has kept what the order paid for. Answers whether the store took it: one that it did not take
    /// stays unfinished.
    virtual void Finish(const std::string& orderId, std::function<void(bool finished)> answer) = 0;
};

}  // namespace vellmora
