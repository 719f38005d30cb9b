/*
 * Checks where a start from a save past the tutorial leads: to the window of a running offer, or
 * else to the main screen with the player signed in.
 */
#include <gmock/gmock.h>

#include "core/GameContext.h"
#include "flow/FlowJourney.h"

namespace vellmora {

namespace {

using StartUp = FlowJourney;

TEST_F(StartUp, OpensTheOfferThatIsRunning) {
    for (const DiscountType type : {DiscountType::StarterPack, DiscountType::X3}) {
        Start(Save().PastTutorial().With([&](Data& data) {
            // The end lies ten minutes ahead of the test's clock, so the offer is still running
            // when start-up reaches it.
            data.Discount.SetValue({.StarterX3Element = {Clock.Now().AddMinutes(10), type}});
        }));
        EXPECT_EQ(StateName(), "ShowDiscountWindowState");
        const JournalEntry sale = Services().Analytics.Events.Named("Sales").back();
        EXPECT_EQ(sale["name"], NameOf(type));
        EXPECT_EQ(sale["status"], "banner");
        Kill();
    }
}

TEST_F(StartUp, AReturningPlayerIsSignedInAndGoesStraightToTheMainScreen) {
    Start(Save().PastTutorial());
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_TRUE(GameContext::Instance->SocialAuth.Value());
    EXPECT_FALSE(IsVisible("Terms"));
}

}  // namespace

}  // namespace vellmora
