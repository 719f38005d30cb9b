/*
 * Plays the limited offers: the starter pack, the tripled crystals and the prestige deal. Each
 * test starts from a save that already holds its offer, then closes, buys or watches, and checks
 * what was paid and whether the offer has ended. Kills and restarts in between show what is saved.
 * Double presses and presses during a delayed close show that a purchase counts once.
 */
#include "OfferJourney.h"

namespace vellmora {

namespace {

using Discount = OfferJourney;

TEST_F(Discount, TheStarterPackIsSoldOnceAndEndsItsOffer) {
    Start(WithDiscount(DiscountType::StarterPack));
    Tap("StarterPack/Close");
    ExpectMainScreen();
    EXPECT_EQ(TextOf("StarterPackIcon"), "4h:59m");
    Tap("StarterPackIcon");
    Tap("StarterPack/Buy");
    Tap("StoreSheet/Cancel");
    EXPECT_EQ(Crystals(), 0);

    Wait(1);
    // Taken while the button can still be found, so that the loop below can go on pressing the
    // same spot after the sale.
    const Vec2 buy = TouchPoint(*FindOnScreen("StarterPack/Buy")).value();
    PressTwice("StarterPack/Buy");
    Tap("StoreSheet/Buy");
    // The window stays for a while after the purchase. Until it goes, no press may open the store
    // again.
    while (StateName() == "ShowDiscountWindowState") {
        TapAt(buy);
        ASSERT_FALSE(IsVisible("StoreSheet"));
    }
    ExpectMainScreen();

    KillAndRestart();
    ExpectMainScreen();
    EXPECT_FALSE(IsVisible("StarterPackIcon"));
    EXPECT_EQ(Crystals(), Product("starterpack").Amount);
    for (const auto& [type, count] : TheData().BoosterCount)
        EXPECT_EQ(count.Value(), Product("starterpack").Amount2);
    // The starter pack does not set the date of the first purchase.
    EXPECT_EQ(TheData().FirstInappPurchasedDate.Value(), DateTime::Min());
}

TEST_F(Discount, TheStarterPacksDelayedCloseLeavesALaterWindowAlone) {
    Start(WithDiscount(DiscountType::StarterPack));
    Tap("StarterPack/Buy");
    Tap("StoreSheet/Buy");
    Tap("StarterPack/Close");
    Tap("DoubleProfitIcon");
    // Outlasts the pack's delayed close, which must not take the window opened meanwhile with it.
    Wait(3);
    EXPECT_EQ(StateName(), "DoubleProfitState");
}

TEST_F(Discount, TheBackKeyRefusesAnOfferAsItsCloseButtonDoes) {
    for (const DiscountType type : {DiscountType::StarterPack, DiscountType::X3}) {
        Start(WithDiscount(type));
        WaitForState("ShowDiscountWindowState");
        Wait(1);
        Back();
        ExpectMainScreen();
        // From the main screen the back key asks about quitting, which shows that the first press
        // closed the offer and did no more.
        Back();
        Wait(1);
        EXPECT_TRUE(IsVisible("Quit")) << "one press closes one window";
        Kill();
    }
}

TEST_F(Discount, TheStarterPackWaitsForTheStoresPrice) {
    // Switched off before the start, so the store has had no chance to tell its prices.
    Network.Reachable = false;
    Start(WithDiscount(DiscountType::StarterPack));
    Tap("StarterPack/Buy");
    EXPECT_TRUE(IsVisible("StarterPack/Spinner"));
    EXPECT_FALSE(IsVisible("StoreSheet"));

    Network.Reachable = true;
    // Time for the game to notice the network and fetch the price.
    Wait(6);
    EXPECT_EQ(TextOf("StarterPack/Buy"), "1.99USD");
    Tap("StarterPack/Buy");
    EXPECT_TRUE(IsVisible("StoreSheet"));
}

TEST_F(Discount, TheX3OfferLeadsToTheShopAndTriplesPacksUntilItEnds) {
    Start(WithDiscount(DiscountType::X3));
    Tap("CrystalsX3/Close");
    Tap("DoubleProfitIcon");
    Tap("DoubleProfit/Crystals");
    // The description must show the same number that the purchase then pays.
    const int tripled = 3 * Product("crystals_1").Amount;
    Wait(1);
    EXPECT_NE(TextOf("AddCrystals/Description").find(std::to_string(tripled)), std::string::npos);
    Tap("AddCrystals/Buy");
    Tap("StoreSheet/Buy");
    EXPECT_EQ(Crystals(), tripled);
    Tap("DoubleProfit/Close");

    Tap("CrystalsX3Icon");
    Tap("CrystalsX3/ToShop");
    Wait(1);
    EXPECT_EQ(StateName(), "ShowMenuState");
    EXPECT_FALSE(IsVisible("CrystalsX3"));

    Back();
    // Six hours take the offer past its end, and its icon goes.
    PassTime(6 * 3600);
    Wait(1);
    ExpectMainScreen();
    EXPECT_FALSE(IsVisible("CrystalsX3Icon"));
}

TEST_F(Discount, PrestigeIsBoughtAfterAShortfallAndItsEffectEnds) {
    // Both tracks up to level 1, at 10 points each and 2 crystals a point.
    constexpr double Deficit = 10 + 10;
    // 20 points at 2 crystals each.
    constexpr std::int64_t Cost = 40;
    UseSmallGameData();
    Start(WithPrestigeOffer(2));
    Tap("PrestigeOffer/Buy");
    Tap("AddCrystals/Buy");
    Tap("StoreSheet/Buy");
    // Read after the pack is bought and before the double press, so that the difference shows the
    // price was taken once.
    const std::int64_t held = Crystals();

    PressTwice("PrestigeOffer/Buy");
    EXPECT_EQ(StateName(), "InappEffectMoneyState");
    ExpectMainScreen();
    EXPECT_EQ(Crystals(), held - Cost);
    EXPECT_EQ(TheData().PrestigePoints.Value(), Deficit);
    EXPECT_EQ(TheData().DiscountPrestige.Value().Type, DiscountType::None);
}

TEST_F(Discount, PrestigeVideosAreCountedAcrossAKillAndOnlyWhenWatched) {
    // Both tracks up to level 5, at 10 points a level number: more than one video's worth.
    constexpr double Deficit = 2 * (10 + 20 + 30 + 40 + 50);
    UseSmallGameData();
    Start(WithPrestigeOffer(6));
    WaitForVisible("PrestigeOffer");
    Tap("PrestigeOffer/Video");
    Tap("VideoSheet/Close");
    Wait(1);
    EXPECT_EQ(TextOf("PrestigeOffer/Video"), "0/2");
    WatchVideo("PrestigeOffer/Video");

    KillAndRestart();
    // Offline, a press gives only a message. The count stays at 1, which also shows that it
    // survived the kill.
    Network.Reachable = false;
    Tap("PrestigeOffer/Video");
    DismissMessage();
    EXPECT_EQ(TextOf("PrestigeOffer/Video"), "1/2");
    EXPECT_EQ(TheData().PrestigePoints.Value(), 0);

    Network.Reachable = true;
    // Gives the ads time to load again after the network is back.
    Wait(15);
    WatchVideo("PrestigeOffer/Video");
    ExpectMainScreen();
    EXPECT_EQ(TheData().PrestigePoints.Value(), Deficit);
    EXPECT_EQ(Crystals(), 0);
}

}  // namespace

}  // namespace vellmora
