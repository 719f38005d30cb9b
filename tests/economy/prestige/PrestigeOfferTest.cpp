#include "economy/logic/EconomyJourney.h"
#include "economy/prestige/PrestigeController.h"

namespace vellmora {

namespace {

using enum PrestigeItemType;

/// On the small game data every level of both tracks costs ten points per level number, and every event
/// sells a point for 2 crystals.
class PrestigeOffer : public EconomyJourney {
protected:
    void SetUp() override {
        EconomyJourney::SetUp();
        Begin(Settled());
    }

    /// The first `done` events completed, and none after them.
    static void CompleteEvents(int done) {
        constexpr int BeyondEveryScene = 9;
        auto& best = TheData().EventsLastPlayedScenes.Edit();
        for (std::size_t event = 0; event < best.size(); ++event)
            best[event] = static_cast<int>(event) < done ? BeyondEveryScene : 0;
    }

    static PrestigeController& Prestige() { return Context::Current().Prestige; }
};

TEST_F(PrestigeOffer, TheDeficitBringsBothTracksUpToTheLastCompletedEvent) {
    const struct {
        const char* Case;
        int EventsDone, Income, Booster;
        bool Looped;
        double Points, Deficit;
    } cases[] = {
        // (10 + 20 + 30) + 30 - 15
        {"tracks at 0 and 2, target 3", 4, 0, 2, false, 15, 75},
        {"a track beyond the target adds nothing", 2, 3, 0, false, 4, 10 - 4},
        {"points to spare", 2, 0, 0, false, 25, 20 - 25},
        // Both tracks to level 5, the last event's index, whichever event was completed last.
        {"looped", 2, 0, 4, true, 0, (10 + 20 + 30 + 40 + 50) + 50},
        {"no event completed", 0, 0, 0, false, 15, -1},
    };
    Data& data = TheData();
    for (const auto& c : cases) {
        CompleteEvents(c.EventsDone);
        data.EventsLooped.SetValue(c.Looped);
        data.PrestigeItemsLevel.Set(Income, c.Income);
        data.PrestigeItemsLevel.Set(Booster, c.Booster);
        data.PrestigePoints.SetValue(c.Points);
        EXPECT_DOUBLE_EQ(Prestige().GetPrestigeDeficit(), c.Deficit) << c.Case;
    }
}

TEST_F(PrestigeOffer, ThePriceInCrystalsIsRoundedHalfUp) {
    CompleteEvents(2);
    const struct {
        double Points;
        std::int64_t Crystals;
    } cases[] = {{75, 150}, {7.3, 15}, {7.25, 15}, {7.2, 14}, {0.2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Prestige().GetDiscountCrystalCost(c.Points), c.Crystals) << c.Points;

    CompleteEvents(0);
    EXPECT_EQ(Prestige().GetDiscountCrystalCost(75), 0);
}

}  // namespace

}  // namespace vellmora
