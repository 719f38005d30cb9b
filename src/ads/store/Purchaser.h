#pragma once

#include <optional>
#include <string>

#include "core/reactive/Cell.h"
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

    /// Fails at once while the store is not ready or busy with another purchase, and in a run that cannot
    /// save, which could not keep what was paid for.
    void BuyProductID(const std::string& id);

private:
    void Start() override;
    void OnDestroy() override;

    void Connect();
    Routine ConnectLater();
    void OnConnected(const Store::Prices& prices);
    /// What was paid for and never kept: bought in a run that was killed, or whose save failed.
    void DeliverUnfinished();
    void OnAnswer(const PurchaseInfo& product, const std::optional<StoreReceipt>& receipt);
    Routine FinishOnceCommitted(std::string orderId);
};

}  // namespace vellmora
