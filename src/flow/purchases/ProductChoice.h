#pragma once

#include <cstdint>
#include <functional>

#include "core/reactive/ActionDisposable.h"

namespace vellmora {

struct DiscountElement;
class Gd;
struct PurchaseInfo;

/// What the x3 offer multiplies crystal packs by.
constexpr int X3CrystalMultiplier = 3;

/// What crystal packs are multiplied by: `X3CrystalMultiplier` while the x3 offer runs, else 1.
int CrystalMultiplier();
/// The same with `offer` in the starter or x3 slot.
int CrystalMultiplierOf(const DiscountElement& offer);
/// Calls `show` with that multiplier now and whenever the x3 offer starts or ends. A pack gives what the
/// offer in force multiplies it by when Buy is pressed, so whatever names a pack's crystals follows the
/// offer.
ActionDisposable FollowCrystalMultiplier(std::function<void(int multiplier)> show);

// Which product answers a shortfall. Each choice is null when the game data has no such product. Every
// crystal pack counts `multiplier` times.

/// The first pack that gives at least `need` crystals, else the top pack.
const PurchaseInfo* FirstCrystalPackFor(const Gd& gd, double need, int multiplier);
/// The smallest pack that gives more than `missing` crystals, else the largest.
const PurchaseInfo* SmallestCrystalPackAbove(const Gd& gd, std::int64_t missing, int multiplier);
/// The first cash pack that makes up `need` together with the money held, else the top pack.
const PurchaseInfo* FirstCashPackFor(const Gd& gd, double need, double moneyHeld, double baseReward);

}  // namespace vellmora
