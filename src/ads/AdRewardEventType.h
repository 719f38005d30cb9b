/*
 * Names the purposes a rewarded video can be requested for and pairs each value with its text.
 */
#pragma once

#include "platform/base/EnumNames.h"

namespace vellmora {

/// The purpose of a rewarded video.
enum class AdRewardEventType {
    None,
    X2SafeCapacity,
    X2SafeIncome,
    ShopValute,
    ButtonValute,
    BannerValute,
    Boosters,
    BoosterX3,
    EventReplayScene,
    EventAddReward,
    DoubleProfit,
    X2Valute,
    X2Booster,
    SalesPrestige,
    SkipEventTimer,
};

// The table is kept by hand beside the enum. Its size is deduced from the rows, so a value added
// above without a row here still compiles and is simply absent from the table.
constexpr auto MembersOf(AdRewardEventType) {
    using enum AdRewardEventType;
    return std::to_array<EnumMember<AdRewardEventType>>({
        {None, "None"},
        {X2SafeCapacity, "X2SafeCapacity"},
        {X2SafeIncome, "X2SafeIncome"},
        {ShopValute, "ShopValute"},
        {ButtonValute, "ButtonValute"},
        {BannerValute, "BannerValute"},
        {Boosters, "Boosters"},
        {BoosterX3, "BoosterX3"},
        {EventReplayScene, "EventReplayScene"},
        {EventAddReward, "EventAddReward"},
        {DoubleProfit, "DoubleProfit"},
        {X2Valute, "X2Valute"},
        {X2Booster, "X2Booster"},
        {SalesPrestige, "SalesPrestige"},
        {SkipEventTimer, "SkipEventTimer"},
    });
}

}  // namespace vellmora
