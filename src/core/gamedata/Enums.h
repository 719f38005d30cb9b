/*
 * Pairs the members of the game-data enumerations with the texts that name them in the document.
 * Each enumeration is followed by a MembersOf overload that returns the pairs in order of
 * declaration. GameDataReader compares a value with both the name and the number of a member, so
 * renaming, reordering or inserting members changes which documents it accepts or what their
 * numbers mean. GameDataCheck walks several of these enumerations to see that a table is complete,
 * so a new member there can call for a new table entry.
 */
#pragma once

#include <cstdint>

#include "platform/base/EnumNames.h"

namespace vellmora {

/// Businesses, safe upgrades, buildings and shop rows.
enum class ItemInfoTypes { Pu, Su, Bu, Shop };

// The parameter has no name because only its type matters: it selects the overload. A new member
// has to be added to the list by hand; nothing here makes the compiler report one that was left
// out.
constexpr auto MembersOf(ItemInfoTypes) {
    using enum ItemInfoTypes;
    // to_array takes the length from the list, so no count has to be kept in step with the
    // enumeration.
    return std::to_array<EnumMember<ItemInfoTypes>>({{Pu, "Pu"}, {Su, "Su"}, {Bu, "Bu"}, {Shop, "Shop"}});
}

enum class NoteType { None, Capacity, Fb, Achievements, Leaderboard, ClearProgress, Sound };

constexpr auto MembersOf(NoteType) {
    using enum NoteType;
    return std::to_array<EnumMember<NoteType>>({{None, "None"},
                                                {Capacity, "Capacity"},
                                                {Fb, "Fb"},
                                                {Achievements, "Achievements"},
                                                {Leaderboard, "Leaderboard"},
                                                {ClearProgress, "ClearProgress"},
                                                {Sound, "Sound"}});
}

// None is 0 and means no booster: GameDataCheck refuses a BasicBoosterInfo entry for it and asks
// for one for each other member.
enum class BoosterType { None, Jackpot, Moneygun, Stocks, Safe };

constexpr auto MembersOf(BoosterType) {
    using enum BoosterType;
    return std::to_array<EnumMember<BoosterType>>(
        {{None, "None"}, {Jackpot, "Jackpot"}, {Moneygun, "Moneygun"}, {Stocks, "Stocks"}, {Safe, "Safe"}});
}

/// The first four have the numbers of their BoosterType.
enum class FreeBoosterType : uint8_t { Jackpot = 1, Moneygun, Stocks, Safe, Crystals };

// The numbers run from 1 to 5, so a document that gives 0 matches no member and is rejected.
// Crystals, 5, has no counterpart in BoosterType, which ends with Safe, 4.
constexpr auto MembersOf(FreeBoosterType) {
    using enum FreeBoosterType;
    return std::to_array<EnumMember<FreeBoosterType>>({{Jackpot, "Jackpot"},
                                                       {Moneygun, "Moneygun"},
                                                       {Stocks, "Stocks"},
                                                       {Safe, "Safe"},
                                                       {Crystals, "Crystals"}});
}

// StarterPack is 0 and None is 1, so a zeroed value means the starter pack, not the absence of a
// discount.
enum class DiscountType { StarterPack, None, X3, Prestige };

constexpr auto MembersOf(DiscountType) {
    using enum DiscountType;
    return std::to_array<EnumMember<DiscountType>>(
        {{StarterPack, "StarterPack"}, {None, "None"}, {X3, "X3"}, {Prestige, "Prestige"}});
}

// The two prestige tracks. GameDataCheck asks for IncomeMod in the levels of Income and for
// BoosterMod in those of Booster.
enum class PrestigeItemType { Income, Booster };

constexpr auto MembersOf(PrestigeItemType) {
    using enum PrestigeItemType;
    return std::to_array<EnumMember<PrestigeItemType>>({{Income, "Income"}, {Booster, "Booster"}});
}

/// Crystal is paid with crystals, everything else in the store.
enum class PurchaseType { Consumable, NonConsumable, None, Crystal = 5 };

// Consumable, NonConsumable and None are 0, 1 and 2. The numbers 3 and 4 belong to no member, so
// the reader rejects them.
constexpr auto MembersOf(PurchaseType) {
    using enum PurchaseType;
    return std::to_array<EnumMember<PurchaseType>>(
        {{Consumable, "Consumable"}, {NonConsumable, "NonConsumable"}, {None, "None"}, {Crystal, "Crystal"}});
}

// None and NonConsumable also occur in PurchaseType, with other numbers: here they are 0 and 6,
// there 2 and 1.
enum class PurchaseCategory : uint8_t { None, Prestige, Starterpack, Crystals, Booster, Cash, NonConsumable };

constexpr auto MembersOf(PurchaseCategory) {
    using enum PurchaseCategory;
    return std::to_array<EnumMember<PurchaseCategory>>({{None, "None"},
                                                        {Prestige, "Prestige"},
                                                        {Starterpack, "Starterpack"},
                                                        {Crystals, "Crystals"},
                                                        {Booster, "Booster"},
                                                        {Cash, "Cash"},
                                                        {NonConsumable, "NonConsumable"}});
}

// The numbers follow the order of declaration, from gold_100k, 0, to goldennote_3000, 29; an
// insertion in the middle shifts all that follow. GameDataCheck wants an AchieveInfos entry for
// each member.
enum class AchievementType {
    gold_100k,
    gold_250k,
    gold_500k,
    gold_750k,
    gold_1m,
    gold_10m,
    gold_100m,
    gold_1b,
    gold_10b,
    gold_100b,
    gold_100kb,
    eachItemInCategory,
    allItemsPassiveIncome,
    allItemsSwipe,
    allItemsCase,
    swipe,
    passiveincome,
    case_,
    goldennote_1,
    goldennote_7,
    goldennote_15,
    goldennote_60,
    goldennote_120,
    goldennote_200,
    goldennote_350,
    goldennote_500,
    goldennote_700,
    goldennote_1000,
    goldennote_1500,
    goldennote_3000
};

// The identifier case_ has its underscore because case is a C++ keyword. Its text goes without: a
// document writes "case" or 17, and "case_" matches nothing.
constexpr auto MembersOf(AchievementType) {
    using enum AchievementType;
    return std::to_array<EnumMember<AchievementType>>({{gold_100k, "gold_100k"},
                                                       {gold_250k, "gold_250k"},
                                                       {gold_500k, "gold_500k"},
                                                       {gold_750k, "gold_750k"},
                                                       {gold_1m, "gold_1m"},
                                                       {gold_10m, "gold_10m"},
                                                       {gold_100m, "gold_100m"},
                                                       {gold_1b, "gold_1b"},
                                                       {gold_10b, "gold_10b"},
                                                       {gold_100b, "gold_100b"},
                                                       {gold_100kb, "gold_100kb"},
                                                       {eachItemInCategory, "eachItemInCategory"},
                                                       {allItemsPassiveIncome, "allItemsPassiveIncome"},
                                                       {allItemsSwipe, "allItemsSwipe"},
                                                       {allItemsCase, "allItemsCase"},
                                                       {swipe, "swipe"},
                                                       {passiveincome, "passiveincome"},
                                                       {case_, "case"},
                                                       {goldennote_1, "goldennote_1"},
                                                       {goldennote_7, "goldennote_7"},
                                                       {goldennote_15, "goldennote_15"},
                                                       {goldennote_60, "goldennote_60"},
                                                       {goldennote_120, "goldennote_120"},
                                                       {goldennote_200, "goldennote_200"},
                                                       {goldennote_350, "goldennote_350"},
                                                       {goldennote_500, "goldennote_500"},
                                                       {goldennote_700, "goldennote_700"},
                                                       {goldennote_1000, "goldennote_1000"},
                                                       {goldennote_1500, "goldennote_1500"},
                                                       {goldennote_3000, "goldennote_3000"}});
}

}  // namespace vellmora
