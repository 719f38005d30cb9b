/*
 * Describes the game data records to a generic reader, so that one list per record supplies both
 * the document's keys and the places where the values belong. VELLMORA_RECORD specialises TypeName
 * with the type's spelling and opens an overload of Members; each MEMBER line inside it passes a
 * field's spelling and the field itself by reference. The record's type selects the overload, and
 * the reader decides what happens to each value, nested records and containers included. Fields of
 * a subtype are offered only when the reader confirms that subtype. Both macros are undefined at
 * the end, so including this header leaves neither behind.
 */
#pragma once

#include <string_view>

#include "core/gamedata/Gd.h"

/// The document's form of each record: its type name and its members. A `reader` is called with each member's
/// name and field; `reader.Is(name)` tells whether the object is of that subtype.
namespace vellmora::schema {

// The primary template is a default-constructed, empty view. A type without a VELLMORA_RECORD line
// therefore still compiles here and simply has no name.
template <class T>
inline constexpr std::string_view TypeName;

// A type in a declaration cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELLMORA_RECORD(Type)                                 \
    template <>                                               \
    inline constexpr std::string_view TypeName<Type> = #Type; \
    void Members(auto& reader, Type& record)
// NOLINTEND(bugprone-macro-parentheses)
#define MEMBER(Name) reader(#Name, record.Name)

// clang-format off
VELLMORA_RECORD(ItemInfo) { MEMBER(Id); MEMBER(Name); MEMBER(Price); MEMBER(Amount); MEMBER(Note); }
VELLMORA_RECORD(LocalItem) { MEMBER(Ru); MEMBER(En); }
// The key is the field's exact spelling, so gpId is asked for with its small first letter.
// Renaming a field in its struct forces a change here, and that changes the key too.
VELLMORA_RECORD(AchieveInfo) { MEMBER(Id); MEMBER(IconId); MEMBER(gpId); }
VELLMORA_RECORD(PurchaseInfo) {
    MEMBER(AppleID); MEMBER(Id); MEMBER(Price); MEMBER(IconId); MEMBER(NoteId); MEMBER(NoteDescr);
    MEMBER(SuggestDesc); MEMBER(ParsePrice); MEMBER(Amount); MEMBER(InnerType); MEMBER(Type); MEMBER(Category);
    // One struct serves both types. For a plain PurchaseInfo this member is never offered to the
    // reader, so Amount2 keeps its initial 0.
    if (reader.Is("PurchaseInfoWithExtAmounth")) MEMBER(Amount2);
}
VELLMORA_RECORD(FreeBoosterGetInfo) { MEMBER(Chance); MEMBER(GiveCount); }
VELLMORA_RECORD(FreeBoostInfo) {
    MEMBER(TimeIncome); MEMBER(DefaultCost); MEMBER(FirstBoostersCost); MEMBER(FreeBoosterGetInfo);
}
VELLMORA_RECORD(BaseModInfo) {
    MEMBER(Level); MEMBER(Cost);
    // Level and Cost belong to every record, while each bonus depends on the subtype: an
    // IncomeModInfo offers Level, Cost and IncomeMod, but not BoosterMod. An IncomeMod left unset
    // counts as a factor of 1 in HighestAmounts.
    if (reader.Is("IncomeModInfo")) MEMBER(IncomeMod);
    if (reader.Is("BoosterModInfo")) MEMBER(BoosterMod);
}
VELLMORA_RECORD(DiscountGDInfo) { MEMBER(Duration); MEMBER(Break); MEMBER(RepeatDuration); }
VELLMORA_RECORD(NonConsumableInfo) {
    // HighestAmounts turns these into a factor of Ratio times the number of boosts, plus 1. With
    // MaxCount 3, Ratio 0.5 and no more than three boosts in the save, that is 2.5.
    MEMBER(Substitution); MEMBER(MaxCount); MEMBER(CostProgression); MEMBER(Ratio); MEMBER(ShopID);
}
VELLMORA_RECORD(DoubleProfitData) { MEMBER(Time); MEMBER(PriceCrystals); MEMBER(Ratio); MEMBER(MaxSliderValue); }
VELLMORA_RECORD(UpgradeEntityData) {
    MEMBER(BusinessCostMultiplier); MEMBER(ReputationCostMultiplier); MEMBER(ConstructionCostMultiplier);
    MEMBER(CurrentBillSize_lvl1); MEMBER(CurrentBillSize_lvl2); MEMBER(CurrentBillSize_lvl3);
}
VELLMORA_RECORD(NotificationData) {
    MEMBER(PushDay1_1); MEMBER(PushDay1_2); MEMBER(PushDay1_3); MEMBER(PushDay3); MEMBER(PushDay7);
    MEMBER(PushDay14);
}
VELLMORA_RECORD(BasicGameData) {
    MEMBER(StartSafeCapacity); MEMBER(StartCrystalsCount); MEMBER(StartPrestige); MEMBER(ShopAmountUpgrade);
    MEMBER(N1); MEMBER(N2); MEMBER(N3); MEMBER(N4); MEMBER(TimerEventWin); MEMBER(TimerEventFail);
    // The odd capitals of TImerStartPrestigeTutorial are part of the key, so tidying them would
    // make the reader ask for another name.
    MEMBER(TImerStartPrestigeTutorial); MEMBER(TimerRestartTutorialEvent); MEMBER(TimerStartFirstGameEvent);
    MEMBER(TimerBoostersBanner);
}
VELLMORA_RECORD(BasicAdsInfo) {
    MEMBER(FirstInterstitialCooldown); MEMBER(InterstitialCooldown); MEMBER(FirstRewardCooldown);
    MEMBER(RewardCooldown); MEMBER(RealRewardCooldown); MEMBER(TimeBetweenInterstitialAndReward);
    MEMBER(BannerX2ValuteCooldown); MEMBER(RewardAdsMoneyRatio); MEMBER(NonTapTime); MEMBER(AdsSafeCapacityRatio);
    MEMBER(TimeForLoadReward); MEMBER(InterstitialAvailable); MEMBER(BannerAvailable);
}
VELLMORA_RECORD(BasicBoostersInfo) { MEMBER(ShopID); MEMBER(Duration); MEMBER(ModBooster); }
VELLMORA_RECORD(EventsSceneInfo) {
    MEMBER(ButtonIDs); MEMBER(DescriptionID); MEMBER(WinButton); MEMBER(Reward); MEMBER(CostRepeatCrystals);
}
VELLMORA_RECORD(PlayEventsInfo) {
    MEMBER(Scenes); MEMBER(CountMoneyActivated); MEMBER(ModRewardAd); MEMBER(ModRewardCrystals); MEMBER(TitleID);
    MEMBER(IntroDescriptionID); MEMBER(EventInfoID); MEMBER(MoneyProgressionRatio); MEMBER(CrystalsPerPrestige);
    MEMBER(DurationDiscount); MEMBER(CostDoubleCrystals);
}
VELLMORA_RECORD(EventsButtonInfo) { MEMBER(Image); MEMBER(Sound); MEMBER(Animation); }
VELLMORA_RECORD(EventsEventCommonInfo) {
    MEMBER(SoundsForPreanimation); MEMBER(SceneIdleSound); MEMBER(SoundsDirectory); MEMBER(PrefabName);
    MEMBER(BackgroundSound); MEMBER(IdleSound01); MEMBER(AfterAnimationDelayVictory);
    MEMBER(AfterAnimationDelayFail); MEMBER(Length);
}
VELLMORA_RECORD(EventsBindInfo) {
    MEMBER(PlayEventsIDs); MEMBER(PlayEventsInfo); MEMBER(ButtonsInfo); MEMBER(CommonEventInfo);
}
VELLMORA_RECORD(AppVersion) { MEMBER(Parts); }
VELLMORA_RECORD(SupportedAppVersionData) { MEMBER(GameDataVersion); MEMBER(AndroidVersion); MEMBER(IOSVersion); }
VELLMORA_RECORD(Gd) {
    // Keys follow the member, not its type: FreeBoosterInfo holds a FreeBoostInfo, and BasicData a
    // BasicGameData. The static RemoteGd and isEn are not listed, so reading a document leaves
    // them alone. A field added to Gd stays unknown to readers until it is listed here.
    MEMBER(Items); MEMBER(LocalItems); MEMBER(AchieveInfos); MEMBER(Purchases); MEMBER(FreeBoosterInfo);
    MEMBER(PrestigeItems); MEMBER(EventsBindInfo); MEMBER(DiscountInfo); MEMBER(NonConsumableInfo);
    MEMBER(DoubleProfitData); MEMBER(UpgradeEntityData); MEMBER(NotificationData); MEMBER(BasicData);
    MEMBER(SupportedAppVersionData); MEMBER(BasicAdsInfo); MEMBER(BasicBoosterInfo);
}

/// Every word that a "$type" may be made of.
inline constexpr std::string_view TypeWords[] = {
    "Gd", "ItemInfo", "LocalItem", "AchieveInfo", "PurchaseInfo", "PurchaseInfoWithExtAmounth", "FreeBoostInfo",
    "FreeBoosterGetInfo", "BaseModInfo", "IncomeModInfo", "BoosterModInfo", "DiscountGDInfo", "NonConsumableInfo",
    "DoubleProfitData", "UpgradeEntityData", "NotificationData", "BasicGameData", "BasicAdsInfo",
    "BasicBoostersInfo", "EventsBindInfo", "PlayEventsInfo", "EventsSceneInfo", "EventsButtonInfo",
    "EventsEventCommonInfo", "SupportedAppVersionData", "AppVersion",
    "ItemInfoTypes", "BoosterType", "FreeBoosterType", "DiscountType", "PrestigeItemType", "AchievementType",
    "List", "Dictionary", "string", "short", "int", "long", "float", "double"};
// clang-format on

#undef MEMBER
#undef VELLMORA_RECORD

}  // namespace vellmora::schema
