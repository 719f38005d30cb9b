/*
 * Follows the offer to remove ads from its first showing, through the day it waits behind an icon,
 * to its end by purchase, by time or by another purchase. Most tests begin with a save in which
 * the offer is due and decline it, which starts the countdown and leaves the icon on the main
 * screen. Restarts in between check that the end time, the prices and the ads' removal come back
 * from the save.
 */
#include "OfferJourney.h"
#include "core/fsm/Fsm.h"
#include "flow/states/HateAdsState.h"
#include "platform/online/Price.h"

namespace vellmora {

namespace {

constexpr double Hour = 3600;

class NoAdsOffer : public OfferJourney {
protected:
    void StartAndDecline() {
        Start(WithNoAdsOfferDue());
        WaitForVisible("NoAds");
        Wait(1);
        Tap("NoAds/Close");
        ExpectMainScreen();
    }
    // Needs an earlier run in which the store could be reached, since the prices must come from
    // what that run saved. The network goes before the restart, so the new run cannot ask again.
    // The old price is twice the current one: 2 * 2.99 = 5.98.
    void ExpectPricesOfflineAfterARestart() {
        Network.Reachable = false;
        KillAndRestart();
        Tap("NoAdsIcon");
        Wait(1);
        EXPECT_EQ(TextOf("NoAds/Buy"), "2.99USD");
        EXPECT_EQ(TextOf("NoAds/OldPrice"), "<s color=#f0524d>5.98USD</s>");
    }
    // Enters the complaint directly from the current state and leaves it with the back key, which
    // ends in the menu and not on the main screen.
    void HearPelkinComplain() {
        TheFsm().CurrentState->GoTo<HateAdsState>();
        Wait(5);
        Back();
        WaitForState("ShowMenuState");
    }
};

TEST_F(NoAdsOffer, ComesAfterPelkinsFirstComplaintOnly) {
    Start(WithoutOffers());
    EXPECT_FALSE(RunUntil([] { return IsVisible("NoAds"); }, 10));
    HearPelkinComplain();
    WaitForVisible("NoAds", 10);
    // At its first showing the offer has no countdown yet; the timer appears once it has been
    // declined.
    EXPECT_FALSE(IsVisible("NoAds/Timer"));
    Wait(1);
    Back();
    Wait(1);
    EXPECT_EQ(StateName(), "ShowMenuState");
    Back();
    ExpectMainScreen();
    HearPelkinComplain();
    EXPECT_FALSE(RunUntil([] { return IsVisible("NoAds"); }, 10));
}

TEST_F(NoAdsOffer, TurnsAdsOffForGoodWhenBought) {
    Start(WithNoAdsOfferDue());
    WaitForVisible("NoAds");
    // The banner has to be seen first, or its absence after the purchase would prove nothing.
    WaitForVisible("AdBanner");
    Wait(1);
    Tap("NoAds/Buy");
    Tap("StoreSheet/Cancel");
    EXPECT_TRUE(TheData().AdsAvailable.Value());

    PressTwice("NoAds/Buy");
    Tap("StoreSheet/Buy");
    // A back press right after the purchase must not cost the player the thanks window.
    Back();
    WaitForVisible("NoAdsThanks");
    Tap("NoAdsThanks/Ok");
    ExpectMainScreen();
    EXPECT_EQ(Services().Store.Sales(), 1);
    EXPECT_FALSE(IsVisible("AdBanner"));
    EXPECT_FALSE(IsVisible("NoAdsIcon"));

    KillAndRestart();
    EXPECT_FALSE(RunUntil([] { return IsVisible("AdBanner") || IsVisible("NoAds"); }, 10));
    EXPECT_FALSE(TheData().AdsAvailable.Value());
}

TEST_F(NoAdsOffer, WaitsOneDayBehindItsIconAndClosesWhenThatEnds) {
    StartAndDecline();
    EXPECT_EQ(TextOf("NoAdsIcon"), "24h: 0m");

    // Of the 24 hours 23 pass while the game is not running, so the window must show one hour.
    KillAndRestart(23 * Hour);
    const DateTime end = TheData().AdOffOfferEndTime.Value();
    Tap("NoAdsIcon");
    Wait(1);
    EXPECT_EQ(TextOf("NoAds/Timer"), "1h: 0m");
    Back();
    EXPECT_EQ(TheData().AdOffOfferEndTime.Value(), end);

    Tap("NoAdsIcon");
    // The last hour passes with the window open, and the game has to close it without a tap.
    PassTime(Hour);
    ExpectMainScreen();
    EXPECT_FALSE(IsVisible("NoAdsIcon"));
    EXPECT_TRUE(TheData().AdOffOfferSave.Value());
}

TEST_F(NoAdsOffer, EndsWithTheFirstPurchaseOfAnythingElse) {
    StartAndDecline();
    Tap("DoubleProfitIcon");
    Tap("DoubleProfit/Crystals");
    Tap("AddCrystals/Buy");
    Tap("StoreSheet/Buy");
    EXPECT_FALSE(IsVisible("NoAdsIcon"));
    KillAndRestart();
    EXPECT_FALSE(IsVisible("NoAdsIcon"));
}

TEST_F(NoAdsOffer, NamesTheLastPriceTheStoreAskedWhenItCannotBeReached) {
    StartAndDecline();
    ExpectPricesOfflineAfterARestart();
}

TEST_F(NoAdsOffer, ReadsThePriceTagsThatAnOlderSaveKept) {
    StartAndDecline();
    // The game once kept the tags that it showed, rather than amount and currency.
    for (auto& [id, text] : TheData().ItemsCost.Edit()) text = Price::Parse(text).value().Shown();
    // The tags were changed inside the map, so the change is saved explicitly before the restart
    // kills this run.
    TheData().ItemsCost.ForceSetSave();
    Wait(0.1);
    ExpectPricesOfflineAfterARestart();
}

TEST_F(NoAdsOffer, IsNotMadeToAPlayerWhoHasPaid) {
    Start(WithNoAdsOfferDue().With([](Data& data) { data.FirstInappPurchased.SetValue(true); }));
    EXPECT_FALSE(RunUntil([] { return IsVisible("NoAds"); }, 10));
    EXPECT_FALSE(TheData().NeedShowAdOff.Value());
}

}  // namespace

}  // namespace vellmora
