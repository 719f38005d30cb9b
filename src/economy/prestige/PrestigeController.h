#pragma once

#include <cstdint>

#include "core/reactive/Cell.h"
#include "core/reactive/ConnectionCollector.h"

namespace vellmora {

class Context;
enum class PrestigeItemType;

/// The two permanent upgrade tracks that prestige points buy, and the offer of the points that a player lacks
/// after a choice event.
class PrestigeController {
public:
    explicit PrestigeController(Context& context) : _context(context) {}

    /// Some track's next level can be bought now.
    Cell<bool> PossibleBuy;
    /// A choice event has ended with a video ready, and that video has not been dealt with.
    bool WaitingForPrestigeDiscountShowingAfterEvent = false;

    void Init();

    /// Of the next level; -1 at the maximum.
    double GetItemCost(PrestigeItemType type) const;
    bool IsMax(PrestigeItemType type) const;
    bool CanBuyItem(PrestigeItemType type) const;
    /// False, and nothing changes, when the level cannot be bought.
    bool BuyItem(PrestigeItemType type);

    /// Takes every upgrade back to its start.
    void ResetProgress();

    /// The points missing to bring both tracks up to the last completed event; 0 or less when none are.
    double GetPrestigeDeficit() const;
    std::int64_t GetDiscountCrystalCost(double prestige) const;
    /// When an event stops: rules its offer out if there is nothing to offer.
    void CheckNeedDiscount();
    /// Opens the offer, once per completed event.
    void SetDiscount();
    /// Grants the missing points and closes the offer. `buy`: paid with crystals rather than videos.
    void BuyPrestigeDiscount(bool buy);

private:
    void RefreshPossibleBuy();
    void CheckPrestigeConverting();
    bool IsOfferDue(int event) const;
    void MarkOfferHandled(int event);

    Context& _context;
    ConnectionCollector _connections;
};

}  // namespace vellmora
