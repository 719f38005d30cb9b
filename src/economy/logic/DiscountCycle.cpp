/*
 * Two slots of Data move along as their end dates fall behind the time that the caller passes in.
 * In the shared slot the type None marks a pause, and its EndDate is when the next discount may
 * start; the prestige slot just falls back to None. Clamp has to come before CatchUp, because an
 * end that lies too far ahead would look like a discount still running. CatchUp then settles the
 * time away once, and Advance does the regular changes.
 */
#include "economy/logic/DiscountCycle.h"

#include "core/data/Data.h"
#include "core/gamedata/Gd.h"

namespace vellmora {

namespace {

/// A pause is a minute shorter than its `Break`.
constexpr double PauseShortfallHours = 1.0 / 60;

/// True when the end had to move.
bool PullIn(Cell<DiscountElement>& element, DateTime latestEnd) {
    if (element.Value().EndDate <= latestEnd) return false;
    element.Edit().EndDate = latestEnd;
    return true;
}

}  // namespace

void DiscountCycle::Clamp(DateTime now, double longestPrestigeHours) {
    bool moved = false;
    if (const DiscountType type = _data.DiscountStarterX3.Value().Type; type != DiscountType::None) {
        // StartDiscount raises the count at the start, so a first discount that is still running
        // already has a count of 1, not 0.
        moved |=
            PullIn(_data.DiscountStarterX3, now.AddHours(FullHours(type, _data.DiscountsCount[type] <= 1)));
    }
    if (_data.DiscountPrestige.Value().Type != DiscountType::None) {
        moved |= PullIn(_data.DiscountPrestige, now.AddHours(longestPrestigeHours));
    }
    if (moved)
        _data.Discount.SaveWithCheck({_data.DiscountStarterX3.Value(), _data.DiscountPrestige.Value()});
}

void DiscountCycle::CatchUp(DateTime now) {
    const DiscountElement last = _data.DiscountStarterX3.Value();
    if (last.EndDate < now) {
        const DateTime purchase = _data.FirstInappPurchasedDate.Value();
        // The purchase counts here if it came later than the last end minus the x3 Break, and it
        // then cuts the pause short: a discount starts at once.
        const bool purchaseSeen =
            purchase != DateTime::Min() &&
            last.EndDate < purchase.AddHours(_gd.DiscountInfo.At(DiscountType::X3).Break);
        if (purchaseSeen) ForgetPurchaseDate();

        const double hoursSinceEnd = (now - last.EndDate).TotalHours();
        if (last.Type == DiscountType::None || purchaseSeen || hoursSinceEnd > PauseHours(NextType())) {
            StartDiscount(now);
        } else {
            // The part of the pause that passed while the game was closed is taken off. With a
            // Break of 24 hours and an end 5 hours ago, 18 hours 59 minutes are left.
            StartPause(now, PauseHours(last.Type) - hoursSinceEnd);
        }
    }
    EndPrestige(now);
}

void DiscountCycle::Advance(DateTime now) {
    const DiscountElement last = _data.DiscountStarterX3.Value();
    if (last.EndDate < now) {
        if (last.Type == DiscountType::None) {
            StartDiscount(now);
        } else {
            StartPause(now, PauseHours(last.Type));
        }
    }
    EndPrestige(now);
}

DiscountType DiscountCycle::NextType() const {
    return _data.FirstInappPurchased.Value() ? DiscountType::X3 : DiscountType::StarterPack;
}

double DiscountCycle::FullHours(DiscountType type, bool isFirst) const {
    const DiscountGDInfo& info = _gd.DiscountInfo.At(type);
    return isFirst ? info.Duration : info.RepeatDuration;
}

double DiscountCycle::PauseHours(DiscountType after) const {
    return _gd.DiscountInfo.At(after).Break - PauseShortfallHours;
}

void DiscountCycle::StartDiscount(DateTime now) {
    const DiscountType type = NextType();
    const std::uint32_t earlier = _data.DiscountsCount[type];
    // The length depends on the count before this start, so the count is read first and raised
    // last.
    _data.DiscountStarterX3.SetValue({now.AddHours(FullHours(type, earlier == 0)), type});
    _data.DiscountsCount.Set(type, earlier + 1);
}

void DiscountCycle::StartPause(DateTime now, double hours) {
    // The pause that follows the first purchase counts from that purchase.
    DateTime start = now;
    if (_data.FirstInappPurchasedDate.Value() != DateTime::Min()) {
        // The date is cleared once used, or every later pause would count from the same purchase.
        // If the pause is already over by then, the next Advance opens a discount.
        start = _data.FirstInappPurchasedDate.Value();
        ForgetPurchaseDate();
    }
    _data.DiscountStarterX3.SetValue({start.AddHours(hours), DiscountType::None});
}

void DiscountCycle::ForgetPurchaseDate() {
    _data.FirstInappPurchasedDate.SetValue(DateTime::Min());
    _data.FirstInappPurchasedDate.ForceSetSave();
}

void DiscountCycle::EndPrestige(DateTime now) {
    const DiscountElement& offer = _data.DiscountPrestige.Value();
    if (offer.Type != DiscountType::Prestige || offer.EndDate >= now) return;
    _data.DiscountPrestige.SetValue({DateTime::Min(), DiscountType::None});
    // A prestige offer is counted when it ends, unlike the other two, which are counted when they
    // start.
    _data.DiscountsCount.Set(DiscountType::Prestige, _data.DiscountsCount[DiscountType::Prestige] + 1);
}

}  // namespace vellmora
