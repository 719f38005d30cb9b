#include "services/CrashReportingInit.h"
#include "services/HubBench.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using testing::ElementsAre;
using testing::IsEmpty;

struct Reports : HubBench {
    Reports() {
        // Fills the list up to index 26, the highest building the steps below use.
        GameData->Items[Bu].resize(27, {.Id = "bu_filler", .Price = 1, .Amount = 1});
        // Each token contains its milestone's name, so TakeMilestones can recover the name, and
        // the prefix would show up if a token were ever traced.
        for (auto& [milestone, token] : Config.AttributionTokens) token = "secret " + milestone;
        StartRun();
    }

    /// Since the last call.
    std::vector<std::string> TakeMilestones() {
        auto names = Names(Services->Attribution.Events);
        for (auto& name : names) name.erase(0, std::string_view("secret ").size());
        Services->Attribution.Events.Erase();
        return names;
    }

    /// Whether it ran its callback.
    bool StartAppSuite() {
        // Stays false if the callback has not run by the end of Frames, as when the suite is
        // unavailable or was started before.
        bool ready = false;
        CrashReportingInit::StartInit([&] { ready = true; });
        Frames();
        return ready;
    }

    std::string FetchPlayerId() {
        // The canvas is switched off before the component is added, so its Start does not run and
        // GetID is called by hand.
        Engine::Current().Scene().AddCanvas("Off").SetActive(false);
        Find("Off")->Add<CrashReportingInit>().GetID(*Saved);
        Frames();
        return Saved->UniqueID.Value();
    }
};

TEST_F(Reports, ALevelIsAMilestoneOnlyAtItsOwnStepAndLateEnough) {
    struct Step {
        double MinutesLater;
        ItemInfoTypes Type;
        int Index;
        int Level;
        std::vector<std::string> Milestones;
    };
    // The minutes add up from step to step: 20 and then 41 put the PrivateClub step 61 minutes in.
    // Neighbouring levels are there to show that a milestone belongs to one level: building 4
    // reports at 3 but not at 2, and Su 2 at 8 but not at 7 or 50.
    const Step steps[] = {
        {0, Bu, 0, 1, {}},
        {0, Bu, 0, 2, {"ConstructEvery"}},
        {20, Bu, 1, 1, {"ConstructEvery"}},
        {41, Bu, 2, 1, {"PrivateClub", "ConstructEvery"}},
        {0, Bu, 26, 1, {"Building26", "ConstructEvery"}},
        {0, Bu, 4, 2, {"ConstructEvery"}},
        {0, Bu, 4, 3, {"Building4Level3", "ConstructEvery"}},
        {0, Pu, 2, 2, {}},
        {0, Pu, 2, 3, {}},
        {30, Pu, 2, 4, {}},
        {0, Pu, 2, 5, {"PelkinCoin5"}},
        {0, Su, 2, 7, {}},
        {0, Su, 2, 8, {"Summit8"}},
        {0, Su, 2, 50, {}},
    };
    for (const Step& step : steps) {
        PassMinutes(step.MinutesLater);
        Saved->Level(step.Type, step.Index).SetValue(step.Level);
        EXPECT_EQ(TakeMilestones(), step.Milestones) << "step " << &step - steps;
    }
    // Added one at a time, so the count passes through every value up to 35 and each threshold is
    // met exactly once.
    for (int ad = 0; ad < 35; ++ad) Saved->AdsStarted.Add(1);
    EXPECT_THAT(TakeMilestones(), ElementsAre("Ads20", "Ads30"));
    EXPECT_THAT(Traces, testing::Contains(testing::HasSubstr("Building4Level3")));
    EXPECT_THAT(Traces, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Reports, ADevelopersPurchaseIsNoRevenue) {
    Hub->AttributionPurchase(1.5, "EUR", "order", "crystals_2");
    const JournalEntry purchase = Services->Attribution.Events.Entries().at(0);
    EXPECT_EQ(purchase["revenue"] + purchase["currency"] + purchase["cbp_order_id"], "1.5EURorder");
    EXPECT_THAT(TakeMilestones(), ElementsAre("PurchaseRevenue", "PurchaseCount"));

    Saved->IsDeveloper.SetValue(true);
    Hub->AttributionPurchase(1.5, "EUR", "order", "crystals_2");
    Hub->AttributionPurchase("com.quarnix.vellmora.crystals_1");
    Hub->AttributionPurchase("com.quarnix.vellmora.crystals_2");
    // As a developer the purchase with a price reports nothing, and of the two product ids only
    // crystals_2 gives an event.
    EXPECT_THAT(TakeMilestones(), ElementsAre("com.quarnix.vellmora.crystals_2"));
}

TEST_F(Reports, AdRevenueIsReportedOnceAlsoAfterAWipe) {
    ASSERT_TRUE(StartAppSuite());
    // The wipe builds a new hub while the services stay. If the old hub still listened, the
    // payments below would be reported twice.
    WipeProgress();
    Services->AdRevenue.Interstitial.Invoke({.Revenue = 1});
    Services->AdRevenue.Rewarded.Invoke({.Revenue = 2});
    Services->AdRevenue.Banner.Invoke({.Revenue = 3});
    Hub->SendLastAdRevenueBackend();
    Hub->SendLastAdRevenueBackend();

    std::vector<std::string> values;
    for (const auto& event : Services->AppSuite.Events.Named("RevenueAdv")) values.push_back(event["value"]);
    // The interstitial's 1 is followed by the rewarded 2 before anything is sent, and does not
    // appear. The second send repeats nothing.
    EXPECT_THAT(values, ElementsAre("3", "2"));
}

TEST_F(Reports, ThePlayerIdNeedsAWorkingAppSuiteAndIsThenKeptForGood) {
    Services->AppSuite.DependencyStatus = "outdated";
    EXPECT_FALSE(StartAppSuite());
    EXPECT_THAT(FetchPlayerId(), IsEmpty());

    Services->AppSuite.DependencyStatus = AppSuite::Available;
    EXPECT_TRUE(StartAppSuite());
    // The suite is already running, so a second start does not call back.
    EXPECT_FALSE(StartAppSuite());
    const std::string id = FetchPlayerId();
    ASSERT_NE(id, "");

    // With the suite's own data erased, the same id can only come from the save, which Restart
    // keeps.
    Services->AppSuite.EraseData();
    Restart();
    StartAppSuite();
    EXPECT_EQ(FetchPlayerId(), id);
    Hub->AttributionTutorialCompleted();
    // The id also goes along with attribution events, as a session parameter.
    EXPECT_EQ(std::get<std::string>(Services->Attribution.Events.Entries().at(0).Session.At("cbp_player_id")),
              id);
}

}  // namespace

}  // namespace vellmora
