/*
 * Hides that the time of a booster is kept in two ways: as seconds left for three of them, and as
 * the moment of its end for the safe one. Reads and writes both go through this split, so callers
 * deal in seconds alone. Nothing here counts down.
 */
#include "economy/boosters/BoosterTimes.h"

#include <algorithm>

#include "core/data/Data.h"
#include "platform/engine/Time.h"

namespace vellmora {

namespace {

/// Null for the safe booster, which also runs while the game is closed and so is kept as its end.
DbValue<double>* CountdownOf(Data& data, BoosterType type) {
    switch (type) {
        case BoosterType::Jackpot: return &data.JackpotTime;
        case BoosterType::Moneygun: return &data.MoneyGunTime;
        case BoosterType::Stocks: return &data.StockTime;
        default: return nullptr;
    }
}

void SetSecondsLeft(Data& data, BoosterType type, double seconds) {
    if (DbValue<double>* countdown = CountdownOf(data, type)) countdown->SetValue(seconds);
    if (type == BoosterType::Safe) data.SafeBoostTime.SetValue(Time::Now().AddSeconds(seconds));
}

}  // namespace

double BoosterSecondsLeft(Data& data, BoosterType type) {
    if (const DbValue<double>* countdown = CountdownOf(data, type)) return countdown->Value();
    // Negative once the end has passed. A type without a time, such as `None`, counts as off.
    return type == BoosterType::Safe ? (data.SafeBoostTime.Value() - Time::Now()).TotalSeconds() : 0;
}

IEmptyStream& BoosterTimeSource(Data& data, BoosterType type) {
    if (DbValue<double>* countdown = CountdownOf(data, type)) return *countdown;
    return data.SafeBoostTime;
}

bool IsBoosterBusy(Data& data, BoosterType type) {
    return type != BoosterType::Safe && IsActiveBooster(data, type);
}

void ExtendBooster(Data& data, BoosterType type, double seconds) {
    // A safe booster that ended 500 seconds ago reads -500. Without the floor of 0, adding 60
    // would leave it at -440 and still off.
    SetSecondsLeft(data, type, std::max(BoosterSecondsLeft(data, type), 0.0) + seconds);
}

void RescaleBoosters(Data& data, double oldFactor, double newFactor) {
    if (oldFactor <= 0) return;
    for (const auto& [type, count] : data.BoosterCount) {
        const double left = BoosterSecondsLeft(data, type);
        // With 100 seconds left, a factor going from 2 to 3 gives 150. Boosters that are off are
        // passed over, so that none is started here.
        if (left > 0) SetSecondsLeft(data, type, left / oldFactor * newFactor);
    }
}

}  // namespace vellmora
