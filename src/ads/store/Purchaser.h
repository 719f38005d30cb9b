#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/reactive/Cell.h"
#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/Stream.h"
#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"
#include "platform/online/Store.h"

namespace vellmora {

struct PurchaseInfo;

/// The game's one door to the store. It keeps the price texts up to date and delivers what was paid for,
/// whether or not the screen that asked is still there.
class Purchaser final : public SceneSingleton<Purchaser> {
public:
    /// The store is ready to sell.
    static inline ProcessStatic<Cell<bool>> Active;
    static bool IsInitialized() { return Active->Value(); }
    /// What the store last asked for the product, in the player's currency, or nothing.
    static std::optional<Price> PriceOf(const PurchaseInfo& product);
    /// That price in the game's price text ("0.99USD", `Utils::PriceText`), the one way a store price is
    /// shown.
    static std::optional<std::string> PriceTagOf(const PurchaseInfo& product);
    /// The store's price text, or until the store has named one the game data's.
    static std::string ListedPriceTagOf(const PurchaseInfo& product);

    /// Exactly one of the two tells the end of each purchase. By then a bought product is applied, and the
    /// store is told once the save has committed it.
    Stream<std::string> PurchaseCompleted;
    Stream<std::string> PurchaseFailed;

    /// Fails at once for a product that the store does not sell, while the store is not ready or busy with
    /// another purchase, and in a run that cannot save, which could not keep what was paid for.
    void BuyProductID(const std::string& id);

    /// What the crystals of the last order that this run delivered were multiplied by: the offer that ran
    /// when Buy was pressed.
    int DeliveredCrystalMultiplier() const { return _deliveredMultiplier; }
    /// What the screen shows crystal packs multiplied by. A press is handled in the frame that its touch came
    /// in, while the screen still shows the frame before, so an offer that starts or ends in this frame has
    /// not been seen yet.
    int ShownCrystalMultiplier() const;

private:
    void Start() override;
    void OnDestroy() override;

    void Connect();
    Routine ConnectLater();
    void OnConnected(const Store::Prices& prices);
    /// What was paid for and never kept: bought in a run that was killed, or whose save failed. Of the
    /// store's unfinished orders only its own products are delivered.
    void DeliverUnfinished();
    /// The orders that the store has finished need no note any more.
    void ForgetFinished(const std::vector<StoreReceipt>& unfinished);
    void OnAnswer(const PurchaseInfo& product, const std::optional<StoreReceipt>& receipt);
    /// Notes the order with what it gives, at what the shop showed when Buy was pressed.
    void DeliverOrder(const PurchaseInfo& product, const StoreReceipt& receipt);
    /// Once the save has committed the delivery: reports the order, if that is still due, then has the store
    /// finish it. An order stays noted until the store has taken that.
    Routine Settle(StoreReceipt receipt);

    int _deliveredMultiplier = 1;
    ConnectionCollector _connections;
    /// The frame in which the starter or x3 slot last changed, and the multiplier shown until then.
    std::optional<std::uint64_t> _offerMovedInFrame;
    int _multiplierBeforeMove = 1;
    bool _toldOutOfReach = false;
};

}  // namespace vellmora
