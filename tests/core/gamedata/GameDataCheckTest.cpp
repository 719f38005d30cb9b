/*
 * Feeds the game data check with documents that are sound, flawed in one place or scaled as a
 * whole, and looks for the expected words among the problems it reports. Documents are edited as
 * JSON and then go through the real reader, so each change must still be readable for the check to
 * see it. The later tests also pass SaveHoldings, the levels and boosts of a save, because data
 * that suits a new player can still overflow for one who already owns more.
 */
#include "core/gamedata/GameDataCheck.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Throws when the text cannot be read, so that a reading error is not mistaken for a problem found
// by the check.
std::vector<std::string> ProblemsOf(const std::string& text) {
    const auto result = GameDataReader::Read(text);
    if (!result.Data) throw std::runtime_error(result.Error);
    return GameDataCheck::Problems(*result.Data);
}

TEST(GameDataCheck, PassesBothDocumentsAndFailsAnEmptyOne) {
    EXPECT_THAT(ProblemsOf(BuiltInGameData()), IsEmpty());
    EXPECT_THAT(ProblemsOf(SmallGameData()), IsEmpty());
    EXPECT_THAT(ProblemsOf("{}"), Contains(HasSubstr("Items.Bu")));
}

TEST(GameDataCheck, FindsEachFlawThatWouldBreakTheGame) {
    using Json = nlohmann::ordered_json;
    // Each row holds a JSON pointer, the JSON text to put there and a part of the message
    // expected. Indexes count from 0 while levels count from 1: giving Income/2 the level 9 leaves
    // the track without level 3. A replacement string needs its own quotes inside the raw literal,
    // or it would not parse.
    const struct {
        const char* Path;
        const char* Replacement;
        const char* Problem;
    } flaws[] = {
        {"/Items/Bu", "[]", "Items.Bu"},
        {"/Items/Pu/1/Price", "-1", "pu_kiosk"},
        {"/Items/Shop/6/Id", R"("other")", "jackpot_forcrystals needs a shop item"},
        {"/LocalItems/pallet_forcrystals", R"({"En": "Pallet"})", "pallet_forcrystals needs a shop item"},
        {"/Purchases/0/Category", R"("None")", "crystal packs"},
        {"/Purchases/5/Id", R"("other")", "crystals_6"},
        {"/Purchases/7/Price", R"("cheap")", "moneygun_forcrystals needs a price"},
        {"/Purchases/13/NoteId", R"("other")", "starter pack"},
        {"/NonConsumableInfo/Su/ShopID", R"("other")", "NonConsumableInfo.Su"},
        {"/BasicBoosterInfo/Stocks", "null", "BasicBoosterInfo.Stocks"},
        {"/FreeBoosterInfo/FreeBoosterGetInfo", "{}", "FreeBoosterGetInfo"},
        {"/FreeBoosterInfo/FirstBoostersCost", R"({"Moneygun": 1})", "FirstBoostersCost.Stocks"},
        {"/PrestigeItems/Income/2/Level", "9", "Income needs level 3"},
        {"/PrestigeItems/Booster/0/$type", R"("IncomeModInfo")", "Booster needs level 1"},
        {"/EventsBindInfo/PlayEventsIDs", R"(["election", "beach"])", "3 events"},
        {"/EventsBindInfo/PlayEventsIDs/2", R"("other")", "no PlayEventsInfo"},
        {"/EventsBindInfo/PlayEventsInfo/beach/EventInfoID", R"("other")", "no CommonEventInfo"},
        {"/EventsBindInfo/PlayEventsInfo/beach/Scenes", "{}", "lacks step 4"},
        {"/EventsBindInfo/PlayEventsInfo/beach/Scenes/2/WinButton", "5", "step 2"},
        {"/EventsBindInfo/PlayEventsInfo/beach/Scenes/2/ButtonIDs/3", R"("other")", "Answer other"},
        {"/EventsBindInfo/CommonEventInfo/beach/PrefabName", R"("Other")", "unknown scene"},
        {"/EventsBindInfo/CommonEventInfo/election/Length", "2", "Length"},
        {"/EventsBindInfo/CommonEventInfo/beach/SceneIdleSound", "[]", "SceneIdleSound"},
        {"/DiscountInfo", "{}", "DiscountInfo.X3"},
        {"/AchieveInfos", "{}", "gold_1m"},
        {"/BasicData/StartSafeCapacity", "0", "safe capacity"},
    };
    const Json sound = Json::parse(SmallGameData());
    for (const auto& [path, replacement, problem] : flaws) {
        // A new copy for each row keeps the flaws apart, so a message cannot come from an earlier
        // row.
        Json flawed = sound;
        // Indexing by pointer adds a missing object member and does not fail, so a misspelt path
        // would leave the intended value untouched.
        flawed[Json::json_pointer(path)] = Json::parse(replacement);
        EXPECT_THAT(ProblemsOf(flawed.dump()), Contains(HasSubstr(problem))) << path;
    }
}

using Json = nlohmann::ordered_json;

/// Sets the member of every business, safe upgrade and building.
Json WithEveryItems(Json data, const char* member, auto change) {
    // Shop items are left out. The document is taken by value, so the caller's copy stays as it
    // was and can serve as the base of the next change.
    for (const char* category : {"Pu", "Su", "Bu"}) {
        for (Json& item : data["Items"][category]) item[member] = change(item[member].get<double>());
    }
    return data;
}

Gd Read(const Json& document) {
    const auto result = GameDataReader::Read(document.dump());
    if (!result.Data) throw std::runtime_error(result.Error);
    return *result.Data;
}

/// Every level and every permanent boost at the most that a save can hold.
SaveHoldings TheMostThatASaveHolds() {
    constexpr int most = std::numeric_limits<int>::max();
    SaveHoldings save;
    for (const ItemInfoTypes category : {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu}) {
        // One level for each of 32 items, the number of buildings that the built-in data is held
        // to.
        save.Levels[category].assign(32, most);
        save.PermanentBoosts[category] = most;
    }
    return save;
}

TEST(GameDataCheck, TheShippedDataPassesWithItsAmountsOrPricesDoubledOrHalvedWhateverTheSaveHolds) {
    const Json shipped = Json::parse(BuiltInGameData());
    for (const char* member : {"Amount", "Price"}) {
        // The factor 1 checks the shipped figures themselves against the fullest save, which no
        // other test here does.
        for (const double factor : {1.0, 2.0, 0.5}) {
            Json changed = WithEveryItems(shipped, member, [factor](double value) { return value * factor; });
            for (Json& product : changed["Purchases"]) {
                if (product["Category"] != "Cash") continue;
                // Rounded because scaling can leave a fraction: 5 * 0.5 = 2.5 becomes 3. The Cash
                // products are scaled along with prices as well as with amounts.
                product["Amount"] = std::lround(product["Amount"].get<double>() * factor);
            }
            const Gd data = Read(changed);
            EXPECT_THAT(GameDataCheck::Problems(data), IsEmpty()) << member << " * " << factor;
            EXPECT_THAT(GameDataCheck::Problems(data, TheMostThatASaveHolds()), IsEmpty())
                << member << " * " << factor;
        }
    }
}

TEST(GameDataCheck, IsHeldAgainstTheLevelsAndBoostsThatTheSaveHolds) {
    using enum ItemInfoTypes;
    // Items before the index get level 0, so just the one named is owned: index 31 makes a list of
    // 32 with a single level set.
    const auto atLevel = [](ItemInfoTypes category, std::size_t index, int level) {
        SaveHoldings save;
        save.Levels[category].resize(index + 1);
        save.Levels[category][index] = level;
        return save;
    };
    const auto withBoosts = [](ItemInfoTypes category, int count) {
        SaveHoldings save;
        save.PermanentBoosts[category] = count;
        return save;
    };
    // Each change passes with a new save, whose money stops these items at their first level and buys none of
    // these boosts, and fails with a save that holds more.
    const struct {
        const char* Change;
        // Values are kept as Json so that a row can mix whole numbers, such as a MaxCount of 0,
        // with doubles such as a Ratio of 1e30.
        std::vector<std::pair<const char*, Json>> Members;
        SaveHoldings Save;
        const char* Problem;
    } changes[] = {
        {"a dear business at level 441",
         {{"/Items/Pu/31/Price", 1e66}, {"/Items/Pu/31/Amount", 1e59}},
         atLevel(Pu, 31, 441),
         "A money reward"},
        {"a dear safe upgrade at level 441",
         {{"/Items/Su/31/Price", 1e66}, {"/Items/Su/31/Amount", 1e63}},
         atLevel(Su, 31, 441),
         "The safe's capacity"},
        {"a dear building at its last level",
         {{"/Items/Bu/31/Price", 1e66}, {"/Items/Bu/31/Amount", 1e60}},
         atLevel(Bu, 31, 3),
         "A money reward"},
        {"five business boosts, which are no longer sold",
         {{"/NonConsumableInfo/Pu/MaxCount", 0}, {"/NonConsumableInfo/Pu/Ratio", 1e30}},
         withBoosts(Pu, 5),
         "Passive income"},
        {"six building boosts, where one is sold",
         {{"/NonConsumableInfo/Bu/MaxCount", 1}, {"/NonConsumableInfo/Bu/Ratio", 5e31}},
         withBoosts(Bu, 6),
         "A swipe"},
    };
    const Json shipped = Json::parse(BuiltInGameData());
    for (const auto& [change, members, save, problem] : changes) {
        Json changed = shipped;
        for (const auto& [path, value] : members) changed[Json::json_pointer(path)] = value;
        const Gd data = Read(changed);
        // The same data must pass without the save and fail with it, which shows that the holdings
        // cause the problem and not the changed members alone.
        EXPECT_THAT(GameDataCheck::Problems(data), IsEmpty()) << change;
        EXPECT_THAT(GameDataCheck::Problems(data, save), Contains(HasSubstr(problem))) << change;
    }
}

TEST(GameDataCheck, RefusesWhatMakesAnAmountPastTheLargest) {
    // 1e308 is close to the largest double, about 1.8e308. It is still finite and so can be read,
    // but doubling it or adding two such amounts already gives infinity.
    const auto huge = [](double) { return 1e308; };
    const auto free = [](double) { return 0.0; };
    const Json shipped = Json::parse(BuiltInGameData());
    // Kept apart because the second row builds on it and makes the same items free as well.
    const Json hugeAmounts = WithEveryItems(shipped, "Amount", huge);
    const struct {
        const char* Change;
        Json Data;
        const char* Problem;
    } changes[] = {
        {"huge amounts", hugeAmounts, "Passive income"},
        {"free items with huge amounts", WithEveryItems(hugeAmounts, "Price", free), "The safe's capacity"},
        {"a huge price", WithEveryItems(shipped, "Price", huge), "The dearest first price"},
    };
    for (const auto& [change, data, problem] : changes) {
        EXPECT_THAT(ProblemsOf(data.dump()), Contains(HasSubstr(problem))) << change;
    }

    // Each alone, in the shipped data.
    const struct {
        // A null Problem marks a change that must pass. The other values are finite by themselves
        // and become too large only through what the game multiplies them with, so each row names
        // the figure that breaks first to be reported, such as passive income or a swipe.
        const char* Path;
        double Value;
        const char* Problem;
    } members[] = {
        // Free from the second level on, so bought until the price grows past every number.
        {"/Items/Pu/0/Price", 0, nullptr},
        {"/Items/Pu/3/Amount", 1e60, "Passive income"},
        {"/Items/Su/1/Amount", 1e70, "The safe's capacity"},
        {"/Items/Su/2/Amount", 1e70, "The safe's filling"},
        {"/Items/Bu/31/Amount", 1e70, "A swipe"},
        {"/PrestigeItems/Income/24/IncomeMod", 1e40, "Passive income"},
        {"/DoubleProfitData/Ratio", 1e35, "Passive income"},
        {"/NonConsumableInfo/Bu/Ratio", 1e38, "A swipe"},
        {"/BasicAdsInfo/AdsSafeCapacityRatio", 1e38, "The safe's capacity"},
        {"/BasicBoosterInfo/Jackpot/ModBooster", 1e33, "Passive income"},
        {"/BasicBoosterInfo/Moneygun/ModBooster", 1e38, "A swipe"},
        {"/BasicBoosterInfo/Safe/ModBooster", 1e38, "The safe's filling"},
        {"/BasicAdsInfo/RewardAdsMoneyRatio", 1e38, "A money reward"},
        {"/BasicData/N4", 1, "A money reward"},
    };
    for (const auto& [path, value, problem] : members) {
        // Starts again from the shipped data, so that no row leans on the one before it.
        Json changed = shipped;
        changed[Json::json_pointer(path)] = value;
        if (problem) {
            EXPECT_THAT(ProblemsOf(changed.dump()), Contains(HasSubstr(problem))) << path;
        } else {
            EXPECT_THAT(ProblemsOf(changed.dump()), IsEmpty()) << path;
        }
    }
}

}  // namespace
}  // namespace vellmora
