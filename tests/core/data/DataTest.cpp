/*
 * Runs the player's saved state through simulated restarts over one in-memory store and compares
 * the results with figures worked out by hand. The fixture holds the game data, the store and the
 * clock, and each Start builds a new run over them, so progress that carries over has gone through
 * the store. Tests change the game data or the clock between starts to see how an existing save
 * meets them. Some values reach the store by themselves; the others need SaveAll before the next
 * start.
 */
#include "core/data/Data.h"

#include <gmock/gmock.h>

#include "core/data/SaveHoldings.h"
#include "core/gamedata/Gd.h"
#include "core/store/MemoryDatabase.h"

namespace vellmora {
namespace {

using enum ItemInfoTypes;
using testing::ElementsAre;
using testing::IsEmpty;

Gd SmallGameData() {
    Gd gd;
    gd.Items[Pu] = {{.Id = "pu_stall", .Price = 100, .Amount = 2},
                    {.Id = "pu_pelkincoin", .Price = 500, .Amount = 7}};
    gd.Items[Su] = {{.Id = "su_box", .Price = 300, .Amount = 50, .Note = "capacity"},
                    {.Id = "su_guard", .Price = 900, .Amount = 9, .Note = "speed"}};
    gd.Items[Bu] = {{.Id = "bu_shed", .Price = 7, .Amount = 1},
                    {.Id = "bu_opt", .Price = 1000, .Amount = 10}};
    gd.Items[Shop] = {{.Id = "briefcase_forcrystals", .Price = 25, .Amount = 3},
                      {.Id = "pack", .Price = 99, .Amount = 4}};
    gd.LocalItems["pu_stall"] = {"Stall", "Stall"};
    gd.UpgradeEntityData = {.BusinessCostMultiplier = 1.5,
                            .ReputationCostMultiplier = 2,
                            .ConstructionCostMultiplier = 3,
                            .CurrentBillSize_lvl1 = 1,
                            .CurrentBillSize_lvl2 = 2,
                            .CurrentBillSize_lvl3 = 5};
    gd.BasicData = {.StartSafeCapacity = 400, .StartPrestige = 3, .N1 = 10, .N2 = 2, .N3 = 7, .N4 = 3};
    // The Crystals amount is the largest, so a maximum reward that looked beyond the Cash products
    // would come out as 500 times the base reward and not 4 times.
    gd.Purchases = {{.Amount = 4, .Category = PurchaseCategory::Cash},
                    {.Amount = 500, .Category = PurchaseCategory::Crystals},
                    {.Amount = 2, .Category = PurchaseCategory::Cash}};
    gd.PrestigeItems[PrestigeItemType::Income] = {{.Level = 1, .IncomeMod = 1.5},
                                                  {.Level = 2, .IncomeMod = 2}};
    gd.PrestigeItems[PrestigeItemType::Booster] = {{.Level = 1, .BoosterMod = 1.25}};
    gd.NonConsumableInfo[Pu].Substitution = 3;
    gd.EventsBindInfo.PlayEventsIDs = {"first", "second"};
    return gd;
}

struct SavedState : testing::Test {
    /// Like a killed game, the run before saves nothing on its way out.
    Data& Start() {
        // The previous run is destroyed before the next one is built, so a reference kept from an
        // earlier Start dangles after this.
        Run.emplace(GameData, Db, Now);
        Run->InitValues({"swipe x1"});
        return *Run;
    }

    std::string Body(const std::string& collection, const std::string& id) const {
        return Db->Find(collection, id).value_or("");
    }

    Gd GameData = SmallGameData();
    std::shared_ptr<Database> Db = std::make_shared<MemoryDatabase>();
    DateTime Now = DateTime::FromUnixMilliseconds(1'700'000'000'000);
    std::optional<Data> Run;
};

TEST_F(SavedState, AFirstStartStoresOnlyWhatItMust) {
    Data& data = Start();
    EXPECT_EQ(data.PrestigePoints.Value(), 3);
    EXPECT_EQ(data.TotalSafeCapacity.Value(), 400);
    EXPECT_EQ(data.SafeMoneyTime.Value(), Now);
    EXPECT_NE(data.AchievementController, nullptr);
    // Only Income is in the stored text at this point; Booster, also at 0, joins it with the save
    // pass below.
    EXPECT_EQ(Body("dbDictionary", "prestigeItemLevelVer4"),
              R"({"_id":"prestigeItemLevelVer4","Value":{"Income":0}})");
    EXPECT_EQ(Body("dbDictionary", "NonConsumableInShop"),
              R"({"_id":"NonConsumableInShop","Value":{"Bu":0,"Pu":0,"Su":0}})");

    data.SaveAll();

    EXPECT_THAT(Body("dbDictionary", "prestigeItemLevelVer4"),
                testing::HasSubstr(R"({"Income":0,"Booster":0})"));
    EXPECT_THAT(Db->Ids("bools"), ElementsAre("adsavailable"));
    EXPECT_THAT(Db->Ids("datetimes"), ElementsAre("InstallTime"));
    for (const char* collection : {"doubles", "ints", "lists", "discounts"}) {
        EXPECT_THAT(Db->Ids(collection), IsEmpty()) << collection;
    }
}

TEST_F(SavedState, ALaterStartKeepsTheInstallTimeAndSparesAPayerTheAds) {
    const DateTime installed = Now;
    // No SaveAll follows, so the payment flag has to reach the store by its own write for the next
    // start to see it.
    Start().IsPlayerAnyPayment.SetValue(true);
    Now = Now.AddHours(5);
    const Data& data = Start();
    EXPECT_EQ(data.InstallTime.Value(), installed);
    EXPECT_FALSE(data.AdsAvailable.Value());
}

TEST_F(SavedState, TheSavePassReachesTheValuesInsideMaps) {
    Data& data = Start();
    for (int twice = 0; twice < 2; ++twice) {
        data.Level(Su, 1).Add(1);
        data.BoosterCount.at(BoosterType::Moneygun).Add(1);
        data.SessionRevenue.at("swipe x1").Add(1);
        data.SafeRevenue.at(SessionSafeRevenueType::X2Income).Add(1);
    }
    data.SaveAll();
    EXPECT_EQ(SavedValue<int>(Db, "ints", "Su_1").Read(), 2);
    EXPECT_EQ(SavedValue<int>(Db, "ints", "Moneygun").Read(), 2);
    EXPECT_EQ(SavedValue<double>(Db, "doubles", "ses_rev swipe x1").Read(), 2);
    EXPECT_EQ(SavedValue<double>(Db, "doubles", "ses_revsafe X2Income").Read(), 2);
}

TEST_F(SavedState, TheEventListsGrowWithTheGameDataAndNeverShrink) {
    Start().EventsLastPlayedScenes.SetValue({5, 2});
    GameData.EventsBindInfo.PlayEventsIDs = {"first", "second", "third"};
    EXPECT_THAT(Start().EventsLastPlayedScenes.Value(), ElementsAre(5, 2, 0));
    EXPECT_THAT(Run->EventsShowedPrestigeDiscounts.Value(), ElementsAre(false, false, false));
    GameData.EventsBindInfo.PlayEventsIDs = {"first"};
    // Two entries and not three: the 0 added for the third event lived in that run alone, since no
    // save pass followed it.
    EXPECT_THAT(Start().EventsLastPlayedScenes.Value(), ElementsAre(5, 2));
}

TEST_F(SavedState, AnItemsFiguresFollowItsLevel) {
    // Most prices grow by the category's multiplier: Pu 0 at level 2 costs 100 * 1.5^2 = 225, and
    // Bu 1 at level 5 costs 1000 * 3^5 = 243000. The first item of Pu, Su and Bu departs from this
    // at low levels, as with 80 in place of 100 for Pu 0 at level 0. Bu 0 takes its amounts from
    // the bill sizes 1, 2 and 5, so at level 3 the next amount stays 5.
    const struct {
        ItemInfoTypes Type;
        int Index, Level;
        double Amount, NextAmount, Price;
    } cases[] = {
        {Pu, 0, 0, 0, 2, 80},    {Pu, 0, 2, 4, 2, 225},  {Pu, 1, 0, 0, 7, 500},   {Su, 0, 0, 0, 50, 200},
        {Su, 0, 1, 50, 50, 600}, {Su, 1, 0, 0, 9, 900},  {Bu, 0, 0, 0, 1, 0},     {Bu, 0, 1, 1, 2, 50},
        {Bu, 0, 2, 2, 5, 1002},  {Bu, 0, 3, 5, 5, 1003}, {Bu, 1, 0, 0, 10, 1000}, {Bu, 1, 5, 50, 50, 243'000},
        {Shop, 0, 2, 3, 0, 25},  {Shop, 1, 2, 4, 0, 0},
    };
    Data& data = Start();
    for (const auto& c : cases) {
        MenuItemLevel& item = data.Level(c.Type, c.Index);
        item.SetValue(c.Level);
        EXPECT_EQ(std::tuple(item.Amount.Value(), item.NextAmount.Value(), item.Price.Value()),
                  std::tuple(c.Amount, c.NextAmount, c.Price))
            << item.Key() << " at level " << c.Level;
    }
    data.SaveAll();
    EXPECT_EQ(Start().Level(Pu, 0).Price.Value(), 225);
}

TEST_F(SavedState, ItemsTakeTheirNamesNotesAndKeysFromTheGameData) {
    Data& data = Start();
    EXPECT_EQ(data.Level(Pu, 0).Name, "Stall");
    EXPECT_EQ(data.Level(Shop, 1).Name, "pack");
    EXPECT_EQ(data.Level(Su, 0).Note, NoteType::Capacity);
    EXPECT_EQ(data.Level(Su, 1).Note, NoteType::None);
    // The key joins the category and the item's index: pu_pelkincoin is second in Pu, hence Pu_1.
    EXPECT_EQ(data.IDKeyPelkinCoin, "Pu_1");
    EXPECT_EQ(data.IDKeyHotelInChicago, "Bu_1");
    EXPECT_EQ(data.IDKeySummit, "");
}

TEST_F(SavedState, RewardsFollowEverythingTheyAreMadeOf) {
    Data& data = Start();
    // N1 * N2 + N3 = 10 * 2 + 7 = 27, with the first building's amount of 1 as a further factor.
    // The second building's amount of 10 makes the product 200, and billet index 5 makes it 1000;
    // the 7 is added once each time.
    EXPECT_EQ(data.BaseReward.Value(), 27);
    data.MaxBuLearned.SetValue(1);
    EXPECT_EQ(data.BaseReward.Value(), 207);
    data.BilletIndex.SetValue(5);
    EXPECT_EQ(data.BaseReward.Value(), 1007);
    // 30 * N1 adds 300 here, and 100 * N4 adds another 300 below.
    data.PassiveRevenue.SetValue(30);
    EXPECT_EQ(data.BaseReward.Value(), 1307);
    data.Money.SetValue(100);
    EXPECT_EQ(data.BaseReward.Value(), 1607);
    data.CurrentPrestigeInfo.IncomeMod.SetValue(2);
    // (1007 + 300) * 2 + 300 = 2914, so one of the two sums of 300 stays outside the income
    // modifier.
    EXPECT_EQ(data.BaseReward.Value(), 2914);
    EXPECT_EQ(data.MaxReward.Value(), 4 * 2914);
    data.DiscountType.SetValue(DiscountType::X3);
    EXPECT_EQ(data.MaxReward.Value(), 12 * 2914);
}

TEST_F(SavedState, SavedPrestigeLevelsApplyUnlessTheGameDataLacksThem) {
    Start().PrestigeItemsLevel.Set(PrestigeItemType::Income, 2);
    Run->PrestigeItemsLevel.Set(PrestigeItemType::Booster, 9);
    Run->SaveAll();
    const Data& data = Start();
    EXPECT_EQ(data.CurrentPrestigeInfo.IncomeMod.Value(), 2);
    // Booster has just level 1 in the game data, so the saved level 9 matches nothing and the
    // modifier stays at 1.
    EXPECT_EQ(data.CurrentPrestigeInfo.BoosterBonusMod.Value(), 1);
}

TEST_F(SavedState, AOneTimePurchaseIsConvertedIntoBoostsOnce) {
    Start().OnceUsedInApps.Set(Pu, true);
    EXPECT_EQ(Start().NonConsumableInShop[Pu], 3);
    // Another start must not add 3 more, so the conversion has to be remembered in the store
    // without a save pass.
    EXPECT_EQ(Start().NonConsumableInShop[Pu], 3);
    EXPECT_EQ(Run->NonConsumableInShop[Bu], 0);
}

TEST_F(SavedState, ASaveHoldsItsLevelsAndTheBoostsThatItsStartLeaves) {
    Data& before = Start();
    before.Level(Pu, 1).SetValue(7);
    before.Level(Su, 0).SetValue(3);
    before.NonConsumableInShop.Set(Bu, 4);
    before.OnceUsedInApps.Set(Pu, true);
    before.SaveAll();
    // As a save is read before anything of its run: the one-time purchase is not yet converted.
    const Data save(GameData, Db, Now);
    const SaveHoldings holdings = SaveHoldings::Of(save);
    EXPECT_THAT(holdings.Levels.at(Pu), ElementsAre(0, 7));
    EXPECT_THAT(holdings.Levels.at(Su), ElementsAre(3, 0));
    // The 3 is the Substitution of Pu, counted for a purchase that is marked as used but not yet
    // converted.
    EXPECT_EQ(holdings.BoostsOf(Pu), 3);
    EXPECT_EQ(holdings.BoostsOf(Su), 0);
    EXPECT_EQ(holdings.BoostsOf(Bu), 4);
}

}  // namespace
}  // namespace vellmora
