/*
 * Holds the game data built into the program to rules that span several of its tables or compare
 * it with its own text. The fixture reads the document anew for each test and stops there if it
 * cannot be read. Most tests then walk a table and name the offending key on failure; one searches
 * the raw document, because parsing hides what it looks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {
namespace {

class BuiltInData : public testing::Test {
protected:
    void SetUp() override {
        const auto result = GameDataReader::Read(BuiltInGameData());
        ASSERT_TRUE(result.Data) << result.Error;
        Data = *result.Data;
    }

    Gd Data;
};

// A multiset ignores order, since a translation may move its placeholders, but still counts
// repeats: {0} used twice in one language must be used twice in the other.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex Pattern(R"(\{[^{}]*\}|<[^<>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), Pattern), std::sregex_token_iterator()};
}

TEST_F(BuiltInData, EveryTextHasBothLanguagesWithTheSamePlaceholders) {
    // Four arguments cover {0} to {3}; a text that asks for {4} gets no result from
    // CompositeFormat and fails.
    const FormatArg args[] = {1, 2, 3, 4};
    for (const auto& [key, text] : Data.LocalItems) {
        const std::string english = text.En.value_or("");
        const std::string russian = text.Ru.value_or("");
        EXPECT_TRUE(!english.empty() && !russian.empty()) << key;
        EXPECT_EQ(PlaceholdersAndTags(english), PlaceholdersAndTags(russian)) << key;
        EXPECT_TRUE(CompositeFormat(english, args) && CompositeFormat(russian, args)) << key;
    }
}

TEST_F(BuiltInData, NoTextKeyIsWrittenTwice) {
    // A merge can leave two lines for one key, and the reader would silently keep the later.
    const std::string document = BuiltInGameData();
    for (const auto& [key, text] : Data.LocalItems) {
        // The search relies on the document's exact spacing between key and text. When the first
        // and the last match share a position, the key is not written twice.
        const std::string line = '"' + key + R"(": {"En")";
        EXPECT_EQ(document.find(line), document.rfind(line)) << key;
    }
}

TEST_F(BuiltInData, EveryKeyThatATableNamesHasAText) {
    std::vector<std::string> keys;
    for (const auto& [category, items] : Data.Items) {
        if (category == ItemInfoTypes::Shop) continue;
        for (const ItemInfo& item : items) keys.push_back(item.Id);
    }
    for (const PurchaseInfo& product : Data.Purchases) {
        keys.push_back(product.NoteId);
        // Skips the two descriptions only; the NoteId pushed above is required of these products
        // too.
        if (product.Category == PurchaseCategory::NonConsumable) continue;
        keys.insert(keys.end(), {product.NoteDescr, product.SuggestDesc});
    }
    for (const auto& [id, event] : Data.EventsBindInfo.PlayEventsInfo) {
        keys.insert(keys.end(), {event.TitleID, event.IntroDescriptionID});
        for (const auto& [step, scene] : event.Scenes) keys.push_back(scene.DescriptionID);
    }
    for (const std::string& key : keys) EXPECT_TRUE(Data.LocalItems.contains(key)) << key;
}

TEST_F(BuiltInData, EachBuildingPaysWhatItsBanknoteLabelShows) {
    const auto& buildings = Data.Items.At(ItemInfoTypes::Bu);
    ASSERT_EQ(buildings.size(), 32u);
    // Building i pays 10^i, from 1 up to 1e31. With the bill sizes below, the third building shows
    // 100, 200 and 500.
    for (size_t i = 0; i < buildings.size(); ++i) EXPECT_DOUBLE_EQ(buildings[i].Amount, std::pow(10.0, i));
    EXPECT_EQ(Data.UpgradeEntityData.CurrentBillSize_lvl1, 1);
    EXPECT_EQ(Data.UpgradeEntityData.CurrentBillSize_lvl2, 2);
    EXPECT_EQ(Data.UpgradeEntityData.CurrentBillSize_lvl3, 5);
}

TEST_F(BuiltInData, ANewPlayerKeepsThePointsItStartsWith) {
    // The one-time cap of unearned points, meant for older saves, would otherwise cut them at the first
    // start.
    double dearest = 0;
    for (const auto& [track, levels] : Data.PrestigeItems) {
        if (const BaseModInfo* first = Data.FindPrestigeLevel(track, 1))
            dearest = std::max(dearest, first->Cost);
    }
    // The limit is half the dearest first level, rounded down: a cost of 9 would allow 4 points.
    EXPECT_LE(Data.BasicData.StartPrestige, std::floor(dearest / 2));
}

TEST_F(BuiltInData, AdsKeepTheirDistance) {
    constexpr int QuietStart = 5 * 60;
    constexpr int QuietGap = 3 * 60;
    const BasicAdsInfo& ads = Data.BasicAdsInfo;
    // Comparing the smallest of the three makes the limit hold for each of them.
    EXPECT_GE(
        std::min({ads.FirstRewardCooldown, ads.InterstitialCooldown, Data.BasicData.TimerBoostersBanner}),
        QuietStart);
    EXPECT_GE(
        std::min({ads.RealRewardCooldown, ads.BannerX2ValuteCooldown, ads.TimeBetweenInterstitialAndReward}),
        QuietGap);
}

}  // namespace
}  // namespace vellmora
