#pragma once

#include <optional>

#include "Habits.h"
#include "core/gamedata/Enums.h"

namespace vellmora {

/// One level of an upgrade that the player could buy next.
struct Offer {
    ItemInfoTypes Type = ItemInfoTypes::Pu;
    int Index = 0;
    double Price = 0;
    /// Money a second that it adds, as the player earns it.
    double Gain = 0;

    double Payback() const { return Price / Gain; }
};

/// Of all the levels that the player may buy now, the one that has paid for itself soonest, counting the time
/// it takes to afford it from `money` at `income` a second; none while nothing adds income.
std::optional<Offer> BestPayback(const Habits& habits, double money, double income);

/// Money a second from swipes, businesses and the safe, as the player earns it.
double PlayerIncome(const Habits& habits);

/// What the safe brings a second of play, emptied as the player's habits have it.
double SafeIncome(double speedPerHour, double capacity, const Habits& habits);

}  // namespace vellmora
