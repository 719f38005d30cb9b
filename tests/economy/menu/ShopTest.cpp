/*
 * Plays through the Shop tab: which offers it lists, what a purchase gives, and how the rows
 * follow an offer that starts or ends. Offers are set in the game data before the tab is opened,
 * since the list is filled on opening, or changed while it is open to test that the rows catch up.
 * Purchases go through the store sheet or the cells, and several tests restart the game to prove
 * that the result was saved. The parameterized tests run the same steps with the threefold sale
 * ending and with it starting.
 */
#include <gmock/gmock.h>

#include "ads/AdsController.h"
#include "core/gamedata/Gd.h"
#include "core/routines/Coroutines.h"
#include "economy/menu/CustomScrollRect.h"
#include "economy/menu/MenuJourney.h"
#include "economy/shop/ShopController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

class ShopTab : public MenuJourney {
protected:
    /// Shows the shop afresh, with these offers running; unannounced, or they would open their windows.
    void ReopenWith(DiscountType starterOrX3, DiscountType prestige) {
        // Leaving the shop first makes the second Open fill the list again with the new offers.
        // The end at DateTime::Max keeps them from running out during a test.
        Open("Business");
        TheData().DiscountStarterX3.Edit() = {DateTime::Max(), starterOrX3};
        TheData().DiscountPrestige.Edit() = {DateTime::Max(), prestige};
        Open("Shop");
    }

    void ScrollToAndTap(const std::string& cell) {
        const std::string button = "Menu/" + cell + "/Button";
        // Stops at the first notch that brings the button within reach. The limit of 40 keeps a
        // cell that is not listed from scrolling forever.
        for (int notch = 0; notch < 40 && !CanTap(button); ++notch) Wheel(At(0.5f, 0.4f), -1);
        Tap(button);
    }

    // Takes the id of a product, which differs from the name of its cell in the "Menu/" paths.
    static bool Offers(const std::string& id) {
        return ListView::Instance->GetElementInShopByID(id) != nullptr;
    }
};

TEST_F(ShopTab, OffersAreListedOnlyWhileTheyRunAndBlocksAreReused) {
    StartOn("Shop");
    ReopenWith(DiscountType::None, DiscountType::Prestige);
    EXPECT_FALSE(Offers("prestige_forcrystals")) << "no points are missing yet";

    // Once the events are looped, both prestige tracks are measured against the last event, so
    // points are missing and the offer has something to sell.
    TheData().EventsLooped.SetValue(true);
    ReopenWith(DiscountType::StarterPack, DiscountType::Prestige);
    EXPECT_TRUE(IsVisible("Menu/starterpack"));
    EXPECT_TRUE(IsVisible("Menu/prestige_pack"));
    // Counted while both offers are listed. The same number is expected after they are gone, so
    // their blocks must be kept for reuse, neither destroyed nor added to.
    const auto blocks = FindOnScreen("Menu/View")->Find("Items")->Children().size();

    ReopenWith(DiscountType::None, DiscountType::None);
    EXPECT_FALSE(Offers("com.quarnix.vellmora.starterpack"));
    EXPECT_FALSE(Offers("prestige_forcrystals"));
    EXPECT_TRUE(CanTap("Menu/crystals_1/Button"));
    EXPECT_FALSE(IsVisible("Menu/crystals_1/X3"));
    EXPECT_EQ(FindOnScreen("Menu/View")->Find("Items")->Children().size(), blocks);
}

TEST_F(ShopTab, OpenedOnItsLastCellTheListStandsPastItsEndAndGlidesBack) {
    StartOn("Business");
    // Held while the menu closes and opens again, so the test relies on the view object outliving
    // the closed menu.
    const CustomScrollRect& view = *FindOnScreen("Menu/View")->Get<CustomScrollRect>();
    Tap("Menu/Close");
    WaitForState("GameState");
    // Runs Show directly, because a tap on the bottom bar cannot name a cell to open on. The
    // position is read before another frame passes, while the list still stands 100 past its end.
    TheCoroutines().Execute(ListView::Instance->Show(ItemInfoTypes::Shop, false, "pallet_forcrystals"));
    EXPECT_EQ(view.Position(), view.End() + 100);
    Wait(1);
    EXPECT_EQ(view.Position(), view.End());
    EXPECT_TRUE(CanTap("Menu/cash_pallet/Button"));
}

TEST_F(ShopTab, ThePrestigeRowOpensItsOffer) {
    StartOn("Shop");
    TheData().EventsLooped.SetValue(true);
    ReopenWith(DiscountType::None, DiscountType::Prestige);
    Tap("Menu/prestige_pack");
    EXPECT_EQ(StateName(), "ShowDiscountWindowState");
}

TEST_F(ShopTab, ACrystalPackPaysThreefoldDuringTheSale) {
    StartOn("Shop", Save().Crystals(0));
    ReopenWith(DiscountType::X3, DiscountType::None);
    EXPECT_TRUE(IsVisible("Menu/crystals_1/X3"));
    Tap("Menu/crystals_1");
    Tap("StoreSheet/Buy");
    Wait(1);
    // The restart comes before the checks, so both the crystals and the end of the ads are read
    // from the save. Starting from 0, the 300 are three times the pack's 100.
    KillAndRestart();
    EXPECT_EQ(Crystals(), 300);
    EXPECT_FALSE(TheData().AdsAvailable.Value());
}

struct OfferRunningOut {
    // Also becomes the last part of the test's name, so it has to be unique and hold only letters,
    // digits or underscores.
    const char* Name;
    /// In the starter or x3 slot as the shop opens: the x3 offer, or the pause before it.
    DiscountType AtOpen;
};

// Found by GoogleTest through the namespace of its argument; without it a failure would print the
// parameter as raw bytes.
void PrintTo(const OfferRunningOut& offer, std::ostream* out) {
    *out << offer.Name;
}

class ShopOpenWhileTheOffer : public ShopTab, public testing::WithParamInterface<OfferRunningOut> {};

TEST_P(ShopOpenWhileTheOffer, ShowsAndGivesTheCrystalsOfTheOfferInForce) {
    // Paid for once, so that the x3 offer is the one that follows a pause.
    StartOn("Shop", Save().Crystals(0).With([](Data& data) { data.FirstInappPurchased.SetValue(true); }));
    Open("Business");
    // Runs out two seconds later, while the shop is open, and the game itself then moves the slot
    // on to what follows.
    TheData().DiscountStarterX3.Edit() = {Time::Now().AddSeconds(2), GetParam().AtOpen};
    Open("Shop");
    const bool x3AtOpen = GetParam().AtOpen == DiscountType::X3;
    ASSERT_EQ(IsVisible("Menu/crystals_1/X3"), x3AtOpen);

    // A player busy in the shop, so that the window of an offer that starts waits.
    const auto movedOn = [] { return TheData().DiscountStarterX3.Value().Type != GetParam().AtOpen; };
    // Each tap lets some time pass as well as keeping the player busy. The loop ends as soon as
    // the slot has changed, and the assertion after it catches a slot that did not change within
    // 20 taps.
    for (int tap = 0; tap < 20 && !movedOn(); ++tap) Tap("Menu/Section");
    ASSERT_TRUE(movedOn());
    EXPECT_NE(IsVisible("Menu/crystals_1/X3"), x3AtOpen);
    const std::int64_t amount = TheGd().FindPurchase("com.quarnix.vellmora.crystals_1")->Amount;
    // The offer has moved on by now, so the factor is the opposite of the one at opening: a sale
    // that ended leaves the plain amount, one that started triples it.
    const std::string crystals = std::to_string((x3AtOpen ? 1 : 3) * amount);
    EXPECT_THAT(TextOf("Menu/crystals_1/Desc"), testing::EndsWith(" " + crystals));

    Tap("Menu/crystals_1");
    Tap("StoreSheet/Buy");
    WaitForVisible("CrystalEffect");
    EXPECT_EQ(std::to_string(Crystals()), crystals);
    EXPECT_THAT(TextOf("CrystalEffect/Amount"), testing::StartsWith("+" + crystals + " "));
}

/// As the offer's timer can: in the frame after the one in which it is started.
Routine MoveTheOfferOnNextFrame(DiscountType next) {
    // Suspends before the change, so the call that starts the routine returns with the old offer
    // still in force.
    co_await NextFrame();
    TheData().DiscountStarterX3.SetValue({DateTime::Max(), next});
}

TEST_P(ShopOpenWhileTheOffer, APressInTheFrameThatTheOfferMovesOnGivesWhatTheRowShowed) {
    const DiscountType atOpen = GetParam().AtOpen;
    StartOn("Shop", Save().Crystals(0));
    ReopenWith(atOpen, DiscountType::None);
    // The touch point is relative to the viewport, while the raw events below take screen
    // coordinates, hence the added corner.
    const Vec2 point =
        TouchPoint(*FindOnScreen("Menu/crystals_1")).value() + Engine::Current().Viewport().Min;
    // Pushed as separate raw events instead of a Tap, so that the offer can be changed between the
    // finger's going down and its lifting.
    Input.Pending.push_back({InputEvent::Kind::TouchDown, point});
    Frame();
    TheCoroutines().Execute(
        MoveTheOfferOnNextFrame(atOpen == DiscountType::X3 ? DiscountType::None : DiscountType::X3));
    // The finger lifts while the screen still shows the offer as it was.
    Input.Pending.push_back({InputEvent::Kind::TouchUp, point});
    // This one frame handles both the lifted finger and the routine's change. The assertion after
    // it makes sure that the offer really moved on before the purchase is confirmed.
    Frame();
    ASSERT_NE(TheData().DiscountStarterX3.Value().Type, atOpen);

    Tap("StoreSheet/Buy");
    WaitForVisible("CrystalEffect");
    const std::int64_t amount = TheGd().FindPurchase("com.quarnix.vellmora.crystals_1")->Amount;
    // The factor follows the offer at the time of opening, although another one is in force when
    // the store sheet is confirmed.
    EXPECT_EQ(Crystals(), (atOpen == DiscountType::X3 ? 3 : 1) * amount);
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopOpenWhileTheOffer,
                         testing::Values(OfferRunningOut{"Ends", DiscountType::X3},
                                         OfferRunningOut{"Starts", DiscountType::None}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(ShopTab, BoostersAndCashAreBoughtWhileTheCrystalsLast) {
    StartOn("Shop", Save().Crystals(30));
    ScrollToAndTap("booster_stocks");
    EXPECT_EQ(StateName(), "InappEffectBoosterState");
    EXPECT_EQ(TheData().BoosterCount.at(BoosterType::Stocks).Value(), 3);
    WaitForState("ShowMenuState");

    const double reward = 10 * TheData().BaseReward.Value();
    ScrollToAndTap("cash_briefcase");
    EXPECT_EQ(Money(), reward);
    EXPECT_EQ(Crystals(), 0);
    WaitForState("ShowMenuState");

    // The 30 crystals paid for the boosters and one briefcase exactly. With none left, the same
    // tap leads to a suggestion and must leave the money as it was.
    ScrollToAndTap("cash_briefcase");
    EXPECT_EQ(StateName(), "SuggestInAppState");
    EXPECT_EQ(Money(), reward);
}

TEST_F(ShopTab, TheVideoRowIsGreyAndCountsDownDuringTheCooldown) {
    StartOn("Shop");
    const Element& video = *FindOnScreen("Menu/Video")->Get<Element>();
    // The row may still be grey just after the start, so the test first waits for it to become
    // available; otherwise the grey seen later would prove nothing.
    ASSERT_TRUE(RunUntil([&video] { return !video.IsGray(); }, 3));
    TheCoroutines().Execute(Context::Current().Ads.AdTimer().Run(3));
    Wait(1.5);
    EXPECT_TRUE(video.IsGray());
    // After 1.5 of the 3 seconds the label may show one or two seconds left, depending on
    // rounding, so both pass.
    EXPECT_THAT(TextOf("Menu/Video/Price"), testing::MatchesRegex("00:0[12]"));
    Wait(3);
    EXPECT_FALSE(video.IsGray());
    EXPECT_EQ(TextOf("Menu/Video/Price"), "Free");
}

TEST_F(ShopTab, TheNoAdsProductEndsTheAdsForGood) {
    StartOn("Shop");
    ASSERT_TRUE(RunUntil([] { return IsVisible("AdBanner/Strip"); }));
    Context::Current().Shop.HandleInAppPurchase("com.quarnix.vellmora.removeads");
    // The restart sits in the loop's step, so the first pass checks the run of the purchase and
    // the second one a game loaded from its save.
    for (int run = 0; run < 2; ++run, KillAndRestart()) {
        Wait(5);
        EXPECT_FALSE(TheData().AdsAvailable.Value());
        EXPECT_FALSE(IsVisible("AdBanner/Strip"));
    }
}

}  // namespace

}  // namespace vellmora
