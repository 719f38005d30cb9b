/*
 * Values the upgrade levels on sale and picks the next one for a player with given habits to buy.
 * BestPayback walks businesses, buildings and the safe in turn; each walk works out what a level
 * would add a second and hands it to Consider, which keeps the offer with the lowest score. Gains
 * and PlayerIncome use the same formulas and the same prestige multiplier, so that they can be
 * compared. Everything is read from the running game's data, and nothing here buys or changes
 * anything.
 */
#include "Shopping.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/RowState.h"

namespace vellmora {

namespace {

constexpr double SecondsPerHour = 3600;

int Count(ItemInfoTypes type) {
    return static_cast<int>(TheGd().Items.At(type).size());
}

struct Wallet {
    double Money = 0;
    double Income = 0;

    // Seconds until the offer has paid for itself: the time to save up for it plus its payback.
    // With 400 in hand and 20 a second, an offer at 1000 that adds 5 scores 600 / 20 + 1000 / 5 =
    // 230. Once it is affordable only the payback counts.
    double Score(const Offer& offer) const {
        return std::max(0.0, offer.Price - Money) / Income + offer.Payback();
    }
};

void Consider(std::optional<Offer>& best, Offer offer, const Wallet& wallet) {
    // Drops offers without a gain before Payback divides by it.
    if (offer.Gain <= 0) return;
    // On a tie the earlier offer stays, so the order of the walks decides: businesses, then
    // buildings, then the safe.
    if (!best || wallet.Score(offer) < wallet.Score(*best)) best = offer;
}

// Here and in the two walks below, income is the prestige multiplier; the money earned a second is
// in the wallet.
void ConsiderBusinesses(std::optional<Offer>& best, double income, const Wallet& wallet) {
    Data& data = TheData();
    for (int index = 0; index < Count(ItemInfoTypes::Pu); ++index) {
        const MenuItemLevel& level = data.Level(ItemInfoTypes::Pu, index);
        Consider(best, {ItemInfoTypes::Pu, index, level.Price.Value(), level.NextAmount.Value() * income},
                 wallet);
    }
}

/// A building adds to every banknote swiped; the next one opens only when this one has its three levels.
void ConsiderBuildings(std::optional<Offer>& best, double income, const Habits& habits,
                       const Wallet& wallet) {
    Data& data = TheData();
    for (int index = 0; index < Count(ItemInfoTypes::Bu); ++index) {
        const MenuItemLevel& level = data.Level(ItemInfoTypes::Bu, index);
        if (level.Value() >= ItemLevelRule::LevelsPerBuilding || !IsBuildingOpen(data, index)) continue;
        // NextAmount of a building is the whole value of a banknote after the purchase, so the
        // present value is taken off. Going from 12 to 15 at 4 notes a second gains 12. For a
        // business NextAmount is already the increase.
        const double gain = (level.NextAmount.Value() - data.BilletAmmount.Value()) * habits.BillsPerSecond();
        Consider(best, {ItemInfoTypes::Bu, index, level.Price.Value(), gain * income}, wallet);
    }
}

/// The player raises whichever of speed and capacity holds the safe back, as if that alone did: the other is
/// raised in its turn.
void ConsiderSafe(std::optional<Offer>& best, double income, const Habits& habits, const Wallet& wallet) {
    Data& data = TheData();
    const double speed = data.TotalSafeSpeedRaw.Value();
    const double capacity = data.TotalSafeCapacityRaw.Value();
    // True when a round brings in at least what the safe can hold. At 3600 an hour a round of 600
    // s brings 600, so a capacity of 500 is what holds it back and only capacity levels are
    // considered.
    const bool full = speed / SecondsPerHour * habits.SafeRound >= capacity;
    for (int index = 0; index < Count(ItemInfoTypes::Su); ++index) {
        const MenuItemLevel& level = data.Level(ItemInfoTypes::Su, index);
        if ((level.Note == NoteType::Capacity) != full) continue;
        const double more = level.NextAmount.Value();
        // Spreads what the level adds to one round over the play time in that round.
        const double gain =
            (full ? more : more / SecondsPerHour * habits.SafeRound) / habits.PlayPerSafeRound;
        Consider(best, {ItemInfoTypes::Su, index, level.Price.Value(), gain * income}, wallet);
    }
}

}  // namespace

double SafeIncome(double speedPerHour, double capacity, const Habits& habits) {
    // At 3600 an hour, a round of 600 s, a capacity of 500 and 200 s of play a round, this is
    // min(600, 500) / 200 = 2.5 a second.
    return std::min(speedPerHour / SecondsPerHour * habits.SafeRound, capacity) / habits.PlayPerSafeRound;
}

double PlayerIncome(const Habits& habits) {
    const Data& data = TheData();
    const double safe = SafeIncome(data.TotalSafeSpeedRaw.Value(), data.TotalSafeCapacityRaw.Value(), habits);
    return (data.PassiveRevenue.Value() + data.BilletAmmount.Value() * habits.BillsPerSecond() + safe) *
           data.CurrentPrestigeInfo.IncomeMod.Value();
}

// The result is empty when no open level adds income. The caller passes its own money and income,
// which weigh only in the time it takes to afford an offer.
std::optional<Offer> BestPayback(const Habits& habits, double money, double income) {
    const Wallet wallet{money, income};
    const double factor = TheData().CurrentPrestigeInfo.IncomeMod.Value();
    std::optional<Offer> best;
    ConsiderBusinesses(best, factor, wallet);
    ConsiderBuildings(best, factor, habits, wallet);
    ConsiderSafe(best, factor, habits, wallet);
    return best;
}

}  // namespace vellmora
