#pragma once

#include <optional>
#include <string>

#include "local/LocalState.h"
#include "platform/base/Lifetime.h"
#include "platform/online/Store.h"

namespace vellmora {

/// Sells every listed product at its list price through the sheet "StoreSheet", and charges nothing. It keeps
/// the unfinished payments in the player's folder, as a store's server would: a payment that it cannot
/// record there is not taken, and an order that it cannot strike from there stays unfinished. A record that
/// it cannot read keeps it out of reach for the whole run, and is left as it stands.
class LocalStore final : public Store, public Mortal {
public:
    LocalStore();

    /// While set, the store cannot be reached, as without internet.
    bool Unavailable = false;
    /// While set, a purchase that the player confirms fails.
    bool DeclinesPayment = false;

    /// What this player pays in, for a store that is not in dollars.
    struct LocalCurrency {
        std::string Code;
        /// How much of it a dollar of the list price makes.
        double PerDollar = 1;
    };
    /// Unset: every product at its list price.
    std::optional<LocalCurrency> Currency;

    /// How many purchases have gone through.
    int Sales() const { return _sales; }

    void Initialize(std::vector<StoreListing> listings,
                    std::function<void(const std::optional<Prices>&)> answer) override;
    void Buy(const std::string& id, std::function<void(const std::optional<StoreReceipt>&)> answer) override;
    std::vector<StoreReceipt> Unfinished() const override;
    void Finish(const std::string& orderId, std::function<void(bool finished)> answer) override;

private:
    bool IsReachable() const;
    Price PriceOf(const StoreListing& listing) const;
    std::optional<StoreReceipt> Charge(const StoreListing& listing);

    std::vector<StoreListing> _listings;
    int _sales = 0;
    bool _cannotReadItsRecord = false;
    /// Receipts by order id.
    LocalState _unfinished{"store"};
};

}  // namespace vellmora
