#include "core/gamedata/GameDataCheck.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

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
        Json flawed = sound;
        flawed[Json::json_pointer(path)] = Json::parse(replacement);
        EXPECT_THAT(ProblemsOf(flawed.dump()), Contains(HasSubstr(problem))) << path;
    }
}

}  // namespace
}  // namespace vellmora
