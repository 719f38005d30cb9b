/*
 * Reads short JSON documents and checks both what arrives in the game data and what makes the
 * reader refuse. Unknown and missing members are tolerated, while a wrong type, range or shape in
 * a known member rejects the whole document. The error text then names the place or the reason.
 */
#include "core/gamedata/GameDataReader.h"

#include <gmock/gmock.h>

#include "core/gamedata/Gd.h"

namespace vellmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// A failed read is recorded as a test failure and yields empty game data, so the caller's checks
// go on without a null pointer.
Gd Read(std::string_view text) {
    const auto result = GameDataReader::Read(text);
    EXPECT_EQ(result.Error, "");
    return result.Data ? *result.Data : Gd();
}

TEST(GameDataReader, IgnoresUnknownMembersAndDefaultsMissingOnes) {
    // N2 may be written as 2.0 because it is a whole number. N9 is unknown, so its text value does
    // no harm, and the null list is read as an empty one.
    const Gd data =
        Read(R"({"Surprise": [1], "Purchases": null, "BasicData": {"N1": 7, "N2": 2.0, "N9": "x"}})");
    EXPECT_EQ(data.BasicData.N1, 7);
    EXPECT_EQ(data.BasicData.N2, 2);
    EXPECT_EQ(data.NotificationData.PushDay3, 0);
    EXPECT_TRUE(data.Purchases.empty());
}

TEST(GameDataReader, ReadsASubtypesFieldOnlyWhenTheTypeIsNamed) {
    // Amount2 counts only for the named subtype, so the second purchase keeps 0. BoosterMod is no
    // field of IncomeModInfo and is dropped, while the untyped level 2 loses even its IncomeMod.
    const Gd data = Read(R"({
        "Purchases": [{"$type": "PurchaseInfoWithExtAmounth", "Amount2": 3}, {"Amount2": 4}],
        "PrestigeItems": {"Income": [{"$type": "IncomeModInfo", "Level": 1, "IncomeMod": 1.5, "BoosterMod": 9},
                                     {"Level": 2, "IncomeMod": 2}]}})");
    EXPECT_EQ(data.Purchases.at(0).Amount2, 3);
    EXPECT_EQ(data.Purchases.at(1).Amount2, 0);
    EXPECT_EQ(data.FindPrestigeLevel(PrestigeItemType::Income, 1)->IncomeMod, 1.5);
    EXPECT_EQ(data.FindPrestigeLevel(PrestigeItemType::Income, 1)->BoosterMod, std::nullopt);
    EXPECT_EQ(data.FindPrestigeLevel(PrestigeItemType::Income, 2)->IncomeMod, std::nullopt);
}

TEST(GameDataReader, ReadsTypedCollectionsInOrderAndEnumerationsByNameOrNumber) {
    // A typed list wraps its elements in $values, and a typed object carries $type beside its
    // entries; neither may show up as an item.
    const Gd data = Read(R"({
        "Items": {"$type": "Dictionary<ItemInfoTypes, List<ItemInfo>>", "Bu": [],
                  "Pu": {"$type": "ItemInfo[]", "$values": [{"Id": "stall", "Price": 1e35}]}},
        "Purchases": [{"Type": 5, "Category": "Cash"}],
        "AchieveInfos": {"case": {"Id": 17}},
        "EventsBindInfo": {"PlayEventsInfo": {"7": {"Scenes": {"2": {"WinButton": 4}}}}}})");
    EXPECT_THAT(std::vector(data.Items.begin(), data.Items.end()),
                ElementsAre(Key(ItemInfoTypes::Bu), Key(ItemInfoTypes::Pu)));
    EXPECT_EQ(data.Items.At(ItemInfoTypes::Pu).at(0).Price, 1e35);
    EXPECT_EQ(data.Purchases.at(0).Type, PurchaseType::Crystal);
    EXPECT_EQ(data.Purchases.at(0).Category, PurchaseCategory::Cash);
    EXPECT_EQ(data.AchieveInfos.At(AchievementType::case_).Id, AchievementType::case_);
    EXPECT_EQ(data.EventsBindInfo.PlayEventsInfo.At("7").Scenes.At(2).WinButton, 4);
}

TEST(GameDataReader, RejectsABadDocumentWholeAndSaysWhy) {
    std::string wide = R"({"Unread": [0)";
    for (int i = 0; i < 200'000; ++i) wide += ",0";
    // 2147483648 is one more than a 32-bit int holds. A Ratio of 1e39 fits a double but not a
    // float, whose limit is about 3.4e38, while 1e999 is too large even for a double. The million
    // brackets are never closed, so the depth has to be noticed during parsing, before the end of
    // the text could give a parse error. Foreign types are refused even under members that are not
    // read.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {R"({"Items": )", "parse error"},
        {"null", "expected an object"},
        {R"({"$type": "Process"})", "foreign type"},
        {R"({"$type": 5})", "foreign type"},
        {R"({"Unread": [{"$type": "List<Process>"}]})", "foreign type"},
        {R"({"Purchases": [{"$type": "ItemInfo"}]})", "/Purchases/0: expected PurchaseInfo"},
        {R"({"Purchases": {"Id": "x"}})", "/Purchases: expected a list"},
        {R"({"Purchases": [{"Type": 3}]})", "/Purchases/0/Type"},
        {R"({"Items": {"Zu": []}})", "/Items/Zu"},
        {R"({"BasicData": {"N1": 2147483648}})", "/BasicData/N1"},
        {R"({"BasicData": {"N1": 1.5}})", "/BasicData/N1"},
        {R"({"DoubleProfitData": {"Ratio": 1e39}})", "/DoubleProfitData/Ratio: expected a finite number"},
        {R"({"FreeBoosterInfo": {"DefaultCost": "NaN"}})", "expected a finite number"},
        {R"({"FreeBoosterInfo": {"DefaultCost": 1e999}})", "overflow"},
        {R"({"Unread": )" + std::string(1'000'000, '['), "nested too deeply"},
        {wide + "]}", "too large"},
    };
    for (const auto& [text, reason] : cases) {
        const auto result = GameDataReader::Read(text);
        // Shortened because two of the documents are hundreds of kilobytes long.
        EXPECT_EQ(result.Data, nullptr) << text.substr(0, 80);
        EXPECT_THAT(result.Error, HasSubstr(reason)) << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace vellmora
