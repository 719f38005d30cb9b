#include "core/gamedata/HighestAmounts.h"

#include <algorithm>

#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "economy/logic/SwipeIncome.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

/// The automatic offer of a video doubles its money.
constexpr double DoubledVideo = 2;

/// A bonus that need not be running: at best its factor, and never less than 1.
double AtBest(double factor) {
    return std::max(1.0, factor);
}

double BoosterAtBest(const Gd& data, BoosterType type) {
    const BasicBoostersInfo* booster = data.BasicBoosterInfo.Find(type);
    return booster ? AtBest(booster->ModBooster) : 1;
}

/// With every permanent boost of the category that the shop sells bought, or all that the save holds where
/// that is more.
double PermanentBoostAtBest(const Gd& data, ItemInfoTypes category, const SaveHoldings& save) {
    const NonConsumableInfo* boost = data.NonConsumableInfo.Find(category);
    if (!boost) return 1;
    const int boosts = std::max(boost->MaxCount, save.BoostsOf(category));
    return AtBest(RoundHalfEven(boost->Ratio * static_cast<double>(boosts) + 1, 2));
}

/// The highest income factor of any prestige level.
double IncomeModAtBest(const Gd& data) {
    double best = 1;
    for (const auto& [track, levels] : data.PrestigeItems) {
        for (const BaseModInfo& level : levels) best = std::max(best, level.IncomeMod.value_or(1));
    }
    return best;
}

/// Calls `take` with the rule of each item of the category and the highest level that it is played at: where
/// money stops, or the save's own level where that is higher, since the game plays what the save holds.
template <class Take>
void ForEachRule(const Gd& data, const SaveHoldings& save, ItemInfoTypes category, Take take) {
    const std::vector<ItemInfo>* items = data.Items.Find(category);
    if (!items) return;
    for (std::size_t index = 0; index < items->size(); ++index) {
        const ItemLevelRule rule{data.UpgradeEntityData, (*items)[index], category, index == 0};
        take(rule, std::max(rule.HighestLevel(), save.LevelOf(category, index)));
    }
}

}  // namespace

HighestAmounts HighestAmounts::Of(const Gd& data, const SaveHoldings& save) {
    HighestAmounts most;
    double businesses = 0;
    double bill = 0;
    double capacity = data.BasicData.StartSafeCapacity;
    double speed = 0;
    for (const ItemInfoTypes category : {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu}) {
        ForEachRule(data, save, category, [&](const ItemLevelRule& rule, int level) {
            most.FirstPrice = std::max(most.FirstPrice, rule.PriceAt(0));
            if (category == ItemInfoTypes::Pu) {
                businesses += rule.AmountAt(level);
            } else if (category == ItemInfoTypes::Su) {
                (NoteOf(rule.Item) == NoteType::Capacity ? capacity : speed) += rule.AmountAt(level);
            } else {
                // The first building is owned from the start, and its bill need not grow with the level; past
                // the last level it stays.
                const int top =
                    std::min(std::max(level, rule.IsFirst ? 1 : 0), ItemLevelRule::LevelsPerBuilding);
                for (int owned = 1; owned <= top; ++owned) bill = std::max(bill, rule.AmountAt(owned));
            }
        });
    }

    const double incomeMod = IncomeModAtBest(data);
    const double doubleProfit = AtBest(data.DoubleProfitData.Ratio);
    const double passive = businesses * PermanentBoostAtBest(data, ItemInfoTypes::Pu, save) * doubleProfit;
    most.PassiveIncome = passive * incomeMod * BoosterAtBest(data, BoosterType::Stocks) *
                         BoosterAtBest(data, BoosterType::Jackpot);

    const double swipeMultiplier =
        std::max({static_cast<double>(SwipeIncome::TopMultiplier), BoosterAtBest(data, BoosterType::Moneygun),
                  BoosterAtBest(data, BoosterType::Jackpot)});
    most.Swipe = incomeMod * bill * swipeMultiplier * doubleProfit *
                 PermanentBoostAtBest(data, ItemInfoTypes::Bu, save);

    const double safeBoost = PermanentBoostAtBest(data, ItemInfoTypes::Su, save);
    most.SafeCapacity = capacity * incomeMod * AtBest(data.BasicAdsInfo.AdsSafeCapacityRatio) * safeBoost;
    most.SafeSpeed = speed * incomeMod * safeBoost * doubleProfit * BoosterAtBest(data, BoosterType::Safe);

    // Money rewards grow with the money held, which stops at the largest amount.
    const double base = data.BasicData.BaseReward(incomeMod, passive, bill, LargestAmount);
    most.Reward =
        base * std::max(data.LargestCashAmount(), DoubledVideo * data.BasicAdsInfo.RewardAdsMoneyRatio);
    return most;
}

}  // namespace vellmora
