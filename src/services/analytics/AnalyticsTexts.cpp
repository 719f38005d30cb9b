/*
 * Turns game values into the short texts that analytics receives. The functions keep no state and
 * do not call each other. Values without a text of their own give an empty string, while numbers
 * are sorted into ranges whose upper ends are inclusive.
 */
#include "services/analytics/AnalyticsTexts.h"

#include <fmt/core.h>

#include "core/data/Data.h"

namespace vellmora {

std::string LevelText(const Data& data, ItemInfoTypes type) {
    const auto levels = data.ItemLevels.find(type);
    if (levels == data.ItemLevels.end()) return "0";
    // Searches from the end, so gaps before the last levelled item do not matter: levels 3, 0, 1,
    // 0 give "3". It is a place in the list and not a level.
    std::size_t place = levels->second.size();
    while (place > 0 && levels->second[place - 1].Value() < 1) --place;
    return std::to_string(place);
}

std::string CategoryText(ItemInfoTypes type) {
    switch (type) {
        case ItemInfoTypes::Pu: return "business";
        case ItemInfoTypes::Su: return "reputation";
        case ItemInfoTypes::Bu: return "construction";
        case ItemInfoTypes::Shop: break;
    }
    return {};
}

std::string RewardText(AdRewardEventType type) {
    using enum AdRewardEventType;
    switch (type) {
        case X2SafeCapacity: return "x2 safe capacity";
        case X2SafeIncome: return "x2 safe income";
        case ShopValute: return "shop-valute";
        case ButtonValute: return "button-valute";
        case BannerValute: return "banner-valute";
        case Boosters: return "boosters";
        case BoosterX3: return "x3 booster";
        case EventReplayScene: return "event replay scene";
        case EventAddReward: return "event add reward";
        case DoubleProfit: return "double profit";
        case X2Valute: return "x2 valute";
        case X2Booster: return "x2 booster";
        case SalesPrestige: return "sales prestige";
        case SkipEventTimer: return "skip event timer";
        case None: break;
    }
    return {};
}

std::string SessionBucketText(int sessionNumber) {
    constexpr int LastOwnBucket = 5;
    constexpr std::array BucketEnds = {10, 25, 50, 100, 200};
    // The first five sessions each have a bucket of their own. Zero and negative numbers also come
    // out as they are.
    if (sessionNumber <= LastOwnBucket) return std::to_string(sessionNumber);
    int first = LastOwnBucket + 1;
    // Each range begins one after the previous end, so the ends must stay in ascending order: 7
    // gives "6-10", 30 gives "26-50" and 201 falls through to "201+".
    for (const int last : BucketEnds) {
        if (sessionNumber <= last) return fmt::format("{}-{}", first, last);
        first = last + 1;
    }
    return fmt::format("{}+", first);
}

std::string PayerTierText(double dollarsSpent) {
    constexpr double OneCent = 0.01;
    constexpr auto TierEnds = std::to_array<std::pair<double, const char*>>(
        {{10, "Minnow"}, {50, "Dolphin"}, {200, "Small Whale"}});
    // Compares with a cent and not with zero, so a tiny rounding remainder does not make a payer.
    if (dollarsSpent < OneCent) return "Defaulter";
    for (const auto& [most, tier] : TierEnds) {
        // The first end that is not exceeded wins: 10 dollars is still "Minnow", 10.01 is
        // "Dolphin" and anything above 200 is "Whale".
        if (dollarsSpent <= most) return tier;
    }
    return "Whale";
}

}  // namespace vellmora
