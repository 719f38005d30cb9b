#pragma once

#include "core/data/DiscountInfo.h"

namespace vellmora {

class Data;
class Gd;

/// The calendar of the discounts. One slot alternates for ever between a discount and a pause: the starter
/// pack until the player has paid for something, x3 from then on. The other holds the prestige discount.
///
/// It changes `Data::DiscountStarterX3` and `DiscountPrestige`; `DiscountTimers` saves and announces them.
class DiscountCycle {
public:
    DiscountCycle(Data& data, const Gd& gd) : _data(data), _gd(gd) {}

    /// Pulls in the ends that a clock set back has pushed away, without counting that as a new discount.
    void Clamp(DateTime now, double longestPrestigeHours);
    /// At the start of a run: takes the time that the game was closed into account.
    void CatchUp(DateTime now);
    /// While the game runs: replaces whatever has ended.
    void Advance(DateTime now);

private:
    DiscountType NextType() const;
    double FullHours(DiscountType type, bool isFirst) const;
    double PauseHours(DiscountType after) const;
    void StartDiscount(DateTime now);
    void StartPause(DateTime now, double hours);
    void ForgetPurchaseDate();
    void EndPrestige(DateTime now);

    Data& _data;
    const Gd& _gd;
};

}  // namespace vellmora
