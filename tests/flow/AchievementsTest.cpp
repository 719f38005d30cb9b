/*
 * Changes values in a running game's data and checks which achievements the games service has
 * unlocked as a result. NewlyUnlocked reports what has been added since its last call, so the
 * order of calls within a test matters: each call uses up what it returns. The last test follows
 * an achievement that the service refused through a restart.
 */
#include <gmock/gmock.h>

#include "flow/FlowJourney.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class Achievements : public FlowJourney {
protected:
    void SetUp() override { UseSmallGameData(); }

    /// Those that the service has unlocked since the last call.
    std::vector<std::string> NewlyUnlocked() {
        std::vector<std::string> names;
        for (const auto& [type, name] : EnumMembers<AchievementType>) {
            if (!Services().Games.IsUnlocked(TheGd().AchieveInfos.At(type).gpId)) continue;
            EXPECT_TRUE(TheData().Achievements.Is(type)) << name;
            // The insertion succeeds the first time a type is met, so a name is returned once.
            // Names come in the order of the enum, which ElementsAre relies on.
            if (_seen.insert(type).second) names.emplace_back(name);
        }
        return names;
    }

private:
    std::set<AchievementType> _seen;
};

TEST_F(Achievements, ValuesCountFromTheirThresholdOn) {
    Start(Save().PastTutorial().With([](Data& data) { data.TotalReceivedMoney.SetValue(300'000); }));
    Data& data = TheData();
    // 300,000 passes the thresholds of 100,000 and 250,000 but not 500,000.
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("gold_100k", "gold_250k"));

    data.TotalReceivedMoney.SetValue(499'999);
    EXPECT_THAT(NewlyUnlocked(), IsEmpty());
    data.TotalReceivedMoney.SetValue(500'000);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("gold_500k"));
    data.TotalReceivedMoney.SetValue(9.9e12);
    // The jump passes many thresholds at once, so just the last is checked; 9.9e12 stays right
    // below the next, at 1e13.
    EXPECT_EQ(NewlyUnlocked().back(), "gold_100b");
    data.TotalReceivedMoney.SetValue(1e13);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("gold_100kb"));

    data.GoldenBilletCount.SetValue(14);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("goldennote_1", "goldennote_7"));
    for (const auto& [cell, name] : {std::pair{&data.PassiveRevenue, "passiveincome"},
                                     {&data.TotalSafeCapacity, "case"},
                                     {&data.BilletAmmount, "swipe"}}) {
        cell->SetValue(1e6);
        EXPECT_THAT(NewlyUnlocked(), ElementsAre(name));
    }
}

TEST_F(Achievements, CategoriesCountWithTheirLastMissingItem) {
    Start(Save().PastTutorial());
    Data& data = TheData();
    // An item of Pu alone is not enough; the first of Su completes the set, with no purchase in Bu
    // needed here.
    data.Level(Pu, 0).SetValue(1);
    EXPECT_THAT(NewlyUnlocked(), IsEmpty());
    data.Level(Su, 0).SetValue(1);
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("eachItemInCategory"));

    for (const auto& [category, name] :
         {std::pair{Pu, "allItemsPassiveIncome"}, {Su, "allItemsCase"}, {Bu, "allItemsSwipe"}}) {
        for (MenuItemLevel& level : data.ItemLevels.at(category)) {
            // Checked before each level is set, so the name must stay away until the category's
            // last item has one.
            EXPECT_THAT(NewlyUnlocked(), testing::Not(testing::Contains(name)));
            level.SetValue(1);
        }
        EXPECT_THAT(NewlyUnlocked(), testing::Contains(name));
    }
}

TEST_F(Achievements, OneThatTheServiceRefusedIsReportedAtTheNextStart) {
    Start();
    Services().Games.RefusesSignIn = true;
    Tap("Terms/Accept");
    Wait(1);
    TheData().GoldenBilletCount.SetValue(1);
    EXPECT_TRUE(TheData().Achievements.Is(AchievementType::goldennote_1));
    EXPECT_THAT(NewlyUnlocked(), IsEmpty());

    // With the count back at 0 the next start cannot earn the achievement anew, so its report can
    // come only from what the save noted.
    TheData().GoldenBilletCount.SetValue(0);
    // Forces the zero into the save, as the kill below gives no time for it.
    TheData().GoldenBilletCount.ForceSetSave();
    Frame();
    KillAndRestart();
    EXPECT_THAT(NewlyUnlocked(), ElementsAre("goldennote_1"));
}

}  // namespace

}  // namespace vellmora
