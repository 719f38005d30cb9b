/*
 * Checks that the victory and fail screens take one choice and settle it once, whether the player
 * collects, pays crystals, asks for a video or buys a retry. Tests play one event to its end
 * screen, press buttons there, sometimes in quick bursts, and may kill the game to see what was
 * saved. The rest cover the crystal pack offered when the balance is too small: when it appears,
 * when it can be bought and how much it gives under a changing discount.
 */
#include "core/gamedata/Gd.h"
#include "events/EventJourney.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"

namespace vellmora {

namespace {

class EndScreens : public EventJourney {
protected:
    /// As fast as a finger can, once the screen has come to rest.
    void Hammer(std::initializer_list<const char*> paths) {
        Wait(1);
        // The places are collected before the first tap, because that tap may hide a button and a
        // later lookup would find nothing. The taps then go to bare points, whatever is there by
        // then.
        std::vector<Vec2> points;
        for (const char* path : paths) points.push_back(FindOnScreen(path)->ScreenBounds().Center());
        for (const Vec2 point : points) TapAt(point);
    }

    static bool IsPressable(const char* path) { return FindOnScreen(path)->Get<Button>()->Interactable; }
};

TEST_F(EndScreens, CollectingPaysOnceHoweverOftenItIsPressed) {
    // With 30 crystals the tripling is affordable, so an unchanged balance shows that the last
    // press was ignored and not merely refused for lack of crystals.
    PlayToVictory(30);
    const double before = TheData().PrestigePoints.Value();
    Hammer({"EventVictory/Exit", "EventVictory/Exit", "EventVictory/Pay"});
    KillAndRestart();
    EXPECT_EQ(TheData().PrestigePoints.Value(), before + 10);
    EXPECT_EQ(Crystals(), 30);
    ExpectMainScreenAnswers();
}

TEST_F(EndScreens, CrystalsMultiplyTheRewardOnce) {
    PlayToVictory(30);
    Wait(1);
    EXPECT_EQ(TextOf("EventVictory/Reward"), Points("10"));
    EXPECT_EQ(TextOf("EventVictory/VideoOffer/Gain"), Points("20"));
    EXPECT_EQ(TextOf("EventVictory/CrystalOffer/Gain"), Points("30"));
    // One payment takes 10 of the 30 crystals and turns 10 points into 30. A second payment would
    // leave 10 crystals instead of 20.
    Hammer({"EventVictory/Pay", "EventVictory/Pay", "EventVictory/Exit"});
    KillAndRestart();
    EXPECT_EQ(PointsEarned(), 30);
    EXPECT_EQ(Crystals(), 20);
}

TEST_F(EndScreens, ARetryIsPaidOnceAndSurvivesAKill) {
    PlayToFail(30);
    Wait(1);
    EXPECT_EQ(TextOf("EventFail/Reward"), Points("0"));
    Hammer({"EventFail/Pay", "EventFail/Pay", "EventFail/Exit"});
    KillAndRestart();
    // One retry costs 5 of the 30. The restart comes back to the question, so the payment was
    // saved and the press on the exit did not end the event.
    EXPECT_EQ(Crystals(), 25);
    Answer(*this, RightAnswer(0, 1));
    EXPECT_TRUE(IsVisible("EventVictory"));
}

TEST_F(EndScreens, NoOtherChoiceIsTakenWhileAVideoLoads) {
    PlayToVictory(30);
    RunOutOfAds();
    Tap("EventVictory/Video");
    EXPECT_TRUE(IsVisible("EventVictory/Spinner"));
    // Both presses come while the spinner shows and must do nothing, though the crystals would
    // cover the second. Once the message is closed the choice is open again.
    Tap("EventVictory/Exit");
    Tap("EventVictory/Pay");
    Tap("EventMessage/Ok");
    EXPECT_EQ(PointsEarned(), 0);
    EXPECT_FALSE(IsVisible("EventVictory/Spinner"));
    Tap("EventVictory/Exit");
    EXPECT_EQ(PointsEarned(), 10);
}

TEST_F(EndScreens, AShortfallOffersAPackAndThenTheSameChoiceAgain) {
    PlayToFail(1);
    const auto askForPack = [this](const char* answer) {
        Tap("EventFail/Pay");
        Wait(0.5);
        Tap(answer);
    };
    // Closing the offer and cancelling in the store must both lead back to a fail screen where the
    // same button works.
    askForPack("EventCrystals/Close");
    askForPack("EventCrystals/Buy");
    Tap("StoreSheet/Cancel");
    EXPECT_EQ(Crystals(), 1);

    askForPack("EventCrystals/Buy");
    Tap("StoreSheet/Buy");
    const std::int64_t bought = Crystals();
    EXPECT_GT(bought, 5);
    EXPECT_FALSE(IsPressable("EventFail/Video"));
    Wait(3);
    EXPECT_EQ(TextOf("EventFail/Crystals"), std::to_string(bought));
    Tap("EventFail/Pay");
    WaitForAnswers(*this);
    EXPECT_EQ(Crystals(), bought - 5);
}

TEST_F(EndScreens, ThePackCanBeBoughtAsSoonAsTheStoreIsThere) {
    PlayToVictory();
    // There are no crystals at all, so paying opens the pack, which stays locked behind a spinner
    // until the store can be reached.
    GoOffline();
    Tap("EventVictory/Pay");
    Wait(2);
    EXPECT_TRUE(IsVisible("EventCrystals/Spinner"));
    EXPECT_FALSE(IsPressable("EventCrystals/Buy"));

    Network.Reachable = true;
    Wait(1);
    EXPECT_FALSE(IsVisible("EventCrystals/Spinner"));
    Tap("EventCrystals/Buy");
    WaitForVisible("StoreSheet/Buy");
}

class EndScreensWhileTheOffer : public EndScreens, public testing::WithParamInterface<DiscountType> {};

TEST_P(EndScreensWhileTheOffer, ThePackNamesAndGivesTheCrystalsOfTheOfferInForce) {
    const DiscountType atOpen = GetParam();
    // Started from the main screen: an event resumed at a start plays while the start-up is the current
    // state, and the discounts wait for the start-up to end.
    Play(SaveBeforeEvent(0).Crystals(1));
    StartNextEvent(*this);
    Answer(*this, WrongAnswer(0, 1));
    // Paid for once, so that the x3 offer is the one that follows a pause.
    TheData().FirstInappPurchased.SetValue(true);
    // The current offer ends in two seconds, while the pack is already on screen, so the pack has
    // to follow the change.
    TheData().DiscountStarterX3.Edit() = {Time::Now().AddSeconds(2), atOpen};
    Tap("EventFail/Pay");
    WaitForVisible("EventCrystals/Buy");
    ASSERT_TRUE(RunUntil([atOpen] { return TheData().DiscountStarterX3.Value().Type != atOpen; }));

    const std::int64_t amount = TheGd().FindPurchase("com.quarnix.vellmora.crystals_1")->Amount;
    // The amount goes by the offer after the change. Opened during the x3 offer, the pack is back
    // to its plain amount; opened without one, it gives three times as much.
    const std::int64_t crystals = (atOpen == DiscountType::X3 ? 1 : 3) * amount;
    EXPECT_THAT(TextOf("EventCrystals/Description"),
                testing::HasSubstr(" " + std::to_string(crystals) + " "));
    Tap("EventCrystals/Buy");
    Tap("StoreSheet/Buy");
    ASSERT_TRUE(RunUntil([] { return Crystals() > 1; }));
    EXPECT_EQ(Crystals(), 1 + crystals);
}

INSTANTIATE_TEST_SUITE_P(Events, EndScreensWhileTheOffer,
                         testing::Values(DiscountType::X3, DiscountType::None), [](const auto& test) {
                             return test.param == DiscountType::X3 ? "AsItEnds" : "AsItStarts";
                         });

TEST_F(EndScreens, NoPackIsOfferedThatWouldNotBeEnough) {
    // The price is set far beyond what a pack would cover. No offer appears, and the plain reward
    // can still be collected.
    Tune("/EventsBindInfo/PlayEventsInfo/election/CostDoubleCrystals", 1'000'000);
    PlayToVictory();
    Tap("EventVictory/Pay");
    EXPECT_FALSE(IsVisible("EventCrystals"));
    Tap("EventVictory/Exit");
    EXPECT_EQ(PointsEarned(), 10);
}

}  // namespace

}  // namespace vellmora
