/*
 * Decides cost and prize from the number already given: a fixed table first, then a weighted draw.
 * The constructor turns the chances into running totals, and `Pick` takes the first total above
 * the scaled roll.
 */
#include "economy/boosters/FreeBoosterPrizes.h"

#include <algorithm>

#include "core/gamedata/BoostersInfo.h"

namespace vellmora {

namespace {

constexpr std::array<FreeBoosterType, FreeBoosterPrizes::ScriptedCount> Scripted{
    FreeBoosterType::Moneygun, FreeBoosterType::Stocks, FreeBoosterType::Safe, FreeBoosterType::Crystals};

FreeBoosterType ScriptedPrize(int given) {
    return Scripted.at(static_cast<std::size_t>(std::max(given, 0)));
}

}  // namespace

FreeBoosterPrizes::FreeBoosterPrizes(const FreeBoostInfo& info) : _info(info) {
    for (const auto& [type, prize] : info.FreeBoosterGetInfo) {
        _drawLimit += prize.Chance;
        _chances.push_back({_drawLimit, type});
    }
}

double FreeBoosterPrizes::Cost(int given) const {
    return given < ScriptedCount ? _info.FirstBoostersCost.At(ScriptedPrize(given)) : _info.DefaultCost;
}

FreeBoosterType FreeBoosterPrizes::Pick(int given, double roll) const {
    if (given < ScriptedCount) return ScriptedPrize(given);
    // Chances of 10, 30 and 60 end at 10, 40 and 100; a roll of 0.25 draws 25 and lands in the
    // second.
    const float draw = _drawLimit * static_cast<float>(roll);
    for (const FreeBoosterChance& chance : _chances) {
        if (draw < chance.EndValue) return chance.Type;
    }
    // Reached with an empty table, or when a roll just under 1 rounds up to 1 as a float.
    return FreeBoosterType::Moneygun;
}

int FreeBoosterPrizes::GiveCount(FreeBoosterType type) const {
    return _info.FreeBoosterGetInfo.At(type).GiveCount;
}

}  // namespace vellmora
