/*
 * Tells whether the multiplier is 3 or more while no money-gun time is left.
 */
#include "economy/stage/Streak.h"

#include "core/Context.h"
#include "core/data/Data.h"

namespace vellmora {

bool IsOnHotStreak() {
    constexpr int HotMultiplier = 3;
    return TheData().Multiplier.Value() >= HotMultiplier && TheData().MoneyGunTime.Value() <= 0;
}

}  // namespace vellmora
