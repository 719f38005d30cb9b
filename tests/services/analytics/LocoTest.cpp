/*
 * Plays game actions on a hub and checks the analytics events, dimensions and texts that come of
 * them. The tests change Saved or call Hub, then read the result either through TakeEvents, which
 * gives a line of text for an event, or as raw entries with all their parameters. Expected lists
 * are matched in order and in full, so an extra event fails a test just as a missing one does.
 */
#include "services/HubBench.h"
#include "services/analytics/AnalyticsTexts.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using testing::ElementsAre;

// Starting a run logs events of its own; they are taken here so that a test sees just what it
// caused.
struct HubEvents : HubBench {
    HubEvents() {
        StartRun();
        TakeEvents();
    }
};

TEST_F(HubEvents, EveryEventButADevelopersCarriesTheSessionAndTheLastLevelledItems) {
    // Items are reported by their place counted from one, not by their level: Pu item 2 at level 2
    // reads business=3, Bu item 0 reads construction=1.
    Saved->Level(Pu, 2).SetValue(2);
    Saved->Level(Bu, 0).SetValue(1);
    Hub->Safe(0.5f);
    Login->FbId.SetValue("42");
    Hub->Safe(1);
    Hub->DevEvents("Probe");

    // Read raw, because the lines of TakeEvents in the other tests do not show the session number
    // or the levelled items.
    const auto events = Services->Analytics.Events.Entries();
    ASSERT_EQ(events.size(), 3U);
    const auto expected = JournalEntry::FieldsOf({{"fullness", "0.50"},
                                                  {"session number", "1"},
                                                  {"business", "3"},
                                                  {"reputation", "0"},
                                                  {"construction", "1"}});
    // The whole set is compared, which also proves that there is no social id before FbId is set.
    EXPECT_EQ(events[0].Parameters, expected);
    EXPECT_EQ(events[1]["social id"], "42");
    EXPECT_EQ(events[2].Name, "Dev: Probe");
    EXPECT_TRUE(events[2].Parameters.empty());
}

TEST_F(HubEvents, OptionalParametersFollowTheirRules) {
    GameData->LocalItems["pu_kiosk"] = {.Ru = "Киоск", .En = "Kiosk"};
    // Leaves no event: the expected list begins with the Pu purchase below.
    Hub->ItemBuy(Shop, 1, 1, "pu_kiosk");
    Hub->ItemBuy(Pu, 2, 7, "pu_kiosk");
    // The empty strings must leave no parameter behind, and the amount is too large for 32 bits.
    Hub->CrystalsEvent(PrestigeEventType::Decome, "", "shop", "", 5'000'000'000);
    Hub->Purchase(LocoPurchaseType::simple, "noads", 1, false);
    Hub->Purchase(LocoPurchaseType::simple, "pack", 1.99, true);
    // With this discount saved, a sale of "pack" reports payers as detail 2, while "starterpack"
    // still reports its own name.
    Saved->DiscountStarterX3.SetValue({.Type = DiscountType::X3});
    Hub->Purchase(LocoPurchaseType::sales, "pack", 1.99, true);
    Hub->Purchase(LocoPurchaseType::sales, "starterpack", 5, true);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Items: category=business, upgrade num=2, upgrade name=Kiosk, upgrade level=7",
                            "Crystals: type=decome, detail1=shop, crystals=5000000000",
                            "Purchase: detail 1=simple, name=noads, cash=1.00",
                            "Purchase: detail 1=simple, name=pack, cash=1.99, detail 2=crystals",
                            "Purchase: detail 1=sales, name=pack, cash=1.99, detail 2=payers",
                            "Purchase: detail 1=sales, name=starterpack, cash=5.00, detail 2=starterpack"));
}

// The second "ready failed" in a row is dropped; "ready" arms the report again. Rewarded ads keep
// their own count, so their first failure is reported although interstitials have just failed.
TEST_F(HubEvents, EachKindOfAdReportsOneFailureUntilItIsReadyAndAStartIsUploadedAtOnce) {
    for (const char* status : {"ready failed", "ready failed", "ready", "ready failed"})
        Hub->AdsInter(status);
    Hub->AdsReward("ready failed", AdRewardEventType::None);
    // The four reports so far are still held back. The start takes them along: three interstitial,
    // one rewarded and itself make five.
    EXPECT_TRUE(Services->Analytics.Events.Entries().empty());
    Hub->AdsReward("started", AdRewardEventType::BoosterX3);
    EXPECT_EQ(Services->Analytics.Events.Entries().size(), 5U);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Advertisment: type=Interstitials Video, status=ready failed",
                            "Advertisment: type=Interstitials Video, status=ready",
                            "Advertisment: type=Interstitials Video, status=ready failed",
                            "Advertisment: type=Rewarded Video, status=ready failed",
                            "Advertisment: type=Rewarded Video, status=started, reward=x3 booster"));
}

TEST_F(HubEvents, ATutorialStepIsReportedOnceInTheLifeOfTheSave) {
    Hub->TutorialEvent(3, "swipe", TutorialEventType::StartNew);
    Hub->Send();
    Restart();
    // The same step under another type, and after a restart, must still count as reported.
    Hub->TutorialEvent(3, "swipe", TutorialEventType::Start);
    EXPECT_THAT(TakeEvents(), ElementsAre("Tutorial: tutorial name=start new, step num=3, step name=swipe"));
}

TEST_F(HubEvents, DimensionsFollowTheSave) {
    Saved->Level(Bu, 1).SetValue(1);
    // With logging off, Bu item 2 must not show: the first dimension stays at 2, the place of item
    // 1.
    Hub->BuildingsLogging = false;
    Saved->Level(Bu, 2).SetValue(1);
    // Just past 10, the inclusive top of Minnow, so the tier is the next one, Dolphin.
    Saved->TotalDonate.SetValue(10.01);
    Saved->IsDeveloper.SetValue(true);
    Saved->PrestigeItemsLevel.Set(PrestigeItemType::Income, 4);

    std::vector<std::string> dimensions;
    dimensions.reserve(Analytics::DimensionCount);
    // Asks for every dimension, so a new one fails the test until it is listed below.
    for (int n = 0; n < Analytics::DimensionCount; ++n) dimensions.push_back(Hub->GetDimension(n));
    EXPECT_THAT(dimensions, ElementsAre("2", "1", "no_auth", "Dolphin", "", "1", "", "0", "4", "unknown",
                                        "unknown", "none", "none", "none_none"));
}

// Neighbouring values pin the bounds: 25 still reads 11-25 and 26 opens the next bucket; 200
// dollars is a Small Whale and 200.5 a Whale.
TEST(AnalyticsTexts, ABucketIncludesItsUpperBound) {
    const std::pair<int, const char*> sessions[] = {{5, "5"},      {6, "6-10"},      {25, "11-25"},
                                                    {26, "26-50"}, {200, "101-200"}, {201, "201+"}};
    for (const auto& [number, text] : sessions) EXPECT_EQ(SessionBucketText(number), text);
    const std::pair<double, const char*> payers[] = {
        {0.005, "Defaulter"}, {10, "Minnow"}, {200, "Small Whale"}, {200.5, "Whale"}};
    for (const auto& [dollars, text] : payers) EXPECT_EQ(PayerTierText(dollars), text);
}

}  // namespace

}  // namespace vellmora
