/*
 * Walks through the paid offers, from their icons and windows to the local store's sheet, and
 * takes pictures on the way. A series starts from a prepared save and then moves by tapping
 * elements by path, so the order matters: a tap relies on the window that the step before it left
 * open. The suggestion window is entered straight through the state machine instead. SnapAtRest
 * takes the pictures, apart from the shop list in roubles.
 */
#include "Shoot.h"
#include "core/fsm/Fsm.h"
#include "flow/purchases/SuggestInAppState.h"
#include "harness/EventPlay.h"
#include "harness/OfferSaves.h"
#include "local/LocalServices.h"

namespace vellmora {

namespace {

// Visibility alone marks only the first moment of a window, so a further second passes before the
// picture. The path says what to wait for; the picture still takes in the whole screen.
void SnapAtRest(Shoot& shoot, std::string_view path, const std::string& name) {
    shoot.WaitForVisible(path);
    shoot.Wait(1);
    shoot.Snap(name);
}

const Series DoubleProfit("offer-double-profit", [](Shoot& shoot) {
    shoot.Start(WithoutOffers());
    shoot.Tap("DoubleProfitIcon");
    SnapAtRest(shoot, "DoubleProfit", "offer-double-profit");
    // This tap has to find too few crystals, since the series goes on from the AddCrystals window.
    // Once the store sheet is paid, the same button is tapped again for the running state.
    shoot.Tap("DoubleProfit/Crystals");
    SnapAtRest(shoot, "AddCrystals", "offer-add-crystals");
    shoot.Tap("AddCrystals/Buy");
    SnapAtRest(shoot, "StoreSheet", "offer-store-sheet");
    shoot.Tap("StoreSheet/Buy");
    shoot.Wait(2);
    shoot.Tap("DoubleProfit/Crystals");
    shoot.Tap("DoubleProfit/Crystals");
    SnapAtRest(shoot, "DoubleProfit", "offer-double-profit-running");
});

const Series Discounts("offer-discounts", [](Shoot& shoot) {
    shoot.Start(WithDiscount(DiscountType::StarterPack, 20).With([](Data& data) {
        data.TutorialPrestigeCompleted.SetValue(true);
        // 23.8 hours is 23 hours 48 minutes, counted from the save's own install time rather than
        // from the clock.
        data.AdOffOfferEndTime.SetValue(data.InstallTime.Value().AddHours(23.8));
    }));
    SnapAtRest(shoot, "StarterPack", "offer-starter-pack");
    shoot.Tap("StarterPack/Close");
    SnapAtRest(shoot, "StarterPackIcon", "offer-icons");
    shoot.Tap("NoAdsIcon");
    SnapAtRest(shoot, "NoAds", "offer-no-ads-countdown");
});

const Series X3("offer-x3", [](Shoot& shoot) {
    shoot.Start(WithDiscount(DiscountType::X3));
    SnapAtRest(shoot, "CrystalsX3", "offer-x3");
    shoot.Tap("CrystalsX3/Close");
    SnapAtRest(shoot, "CrystalsX3Icon", "offer-x3-icon");
});

const Series Prestige("offer-prestige", [](Shoot& shoot) {
    shoot.Start(WithPrestigeOffer(4));
    // The video is tapped before the only picture, which therefore shows the offer as it stands
    // some nine seconds later: eight here and one in SnapAtRest.
    shoot.Tap("PrestigeOffer/Video");
    shoot.Wait(8);
    SnapAtRest(shoot, "PrestigeOffer", "offer-prestige");
});

const Series NoAds("offer-no-ads", [](Shoot& shoot) {
    shoot.Start(WithNoAdsOfferDue());
    SnapAtRest(shoot, "NoAds", "offer-no-ads");
    shoot.Tap("NoAds/Buy");
    shoot.Tap("StoreSheet/Buy");
    SnapAtRest(shoot, "NoAdsThanks", "offer-no-ads-thanks");
});

const Series Suggestions("offer-suggest", [](Shoot& shoot) {
    shoot.Start(WithoutOffers());
    for (const bool crystals : {false, true}) {
        // The last argument picks the variant, money first and then crystals. Closing the window
        // and waiting a second lets the next round leave from the state that follows it.
        TheFsm().CurrentState->GoTo<SuggestInAppState>(5000, ButtonClick::Business, crystals);
        SnapAtRest(shoot, "Suggest", crystals ? "offer-suggest-crystals" : "offer-suggest-money");
        shoot.Tap("Suggest/Close");
        shoot.Wait(1);
    }
});

// The price tags at their longest, from a store that asks for roubles.
const Series PricesInRoubles("offer-prices-roubles", [](Shoot& shoot) {
    constexpr double RoublesPerDollar = 90;
    // Set ahead of the first Start and left in place for the two later ones, whose pictures are
    // named for roubles too. At 90 to the dollar, a price of 10 dollars comes to about 900.
    shoot.PrepareServices = [](LocalServices& services) {
        services.Store.Currency = LocalStore::LocalCurrency{.Code = "RUB", .PerDollar = RoublesPerDollar};
    };
    shoot.Start(WithNoAdsOfferDue());
    SnapAtRest(shoot, "NoAds", "offer-prices-roubles-no-ads");
    shoot.Tap("NoAds/Close");
    shoot.Wait(1);
    shoot.Tap("DoubleProfitIcon");
    shoot.Tap("DoubleProfit/Crystals");
    SnapAtRest(shoot, "AddCrystals", "offer-prices-roubles-add-crystals");
    shoot.Tap("AddCrystals/Buy");
    SnapAtRest(shoot, "StoreSheet", "offer-prices-roubles-store-sheet");
    // A purchase that did not go through closes the window too.
    shoot.Tap("StoreSheet/Cancel");
    shoot.Wait(1);
    shoot.Tap("DoubleProfit/Close");
    shoot.Wait(1);
    TheFsm().CurrentState->GoTo<SuggestInAppState>(5000, ButtonClick::Business, true);
    SnapAtRest(shoot, "Suggest", "offer-prices-roubles-suggest");
    shoot.Tap("Suggest/Close");
    shoot.Wait(1);
    shoot.OpenTab(ItemInfoTypes::Shop);
    // All six crystal packs, the dearest last.
    shoot.ScrollDown(3);
    shoot.Snap("offer-prices-roubles-shop");

    shoot.Start(WithDiscount(DiscountType::StarterPack, 20));
    SnapAtRest(shoot, "StarterPack", "offer-prices-roubles-starter-pack");

    // Without crystals, the Pay button after a right answer leads to the EventCrystals window,
    // which is the one wanted here.
    shoot.Start(SaveBeforeEvent(0).Crystals(0));
    shoot.WaitForVisible("EventIcon");
    shoot.Tap("EventIcon");
    shoot.Tap("EventInvitation/Start");
    Answer(shoot, RightAnswer(0, 1));
    shoot.Tap("EventVictory/Pay");
    SnapAtRest(shoot, "EventCrystals", "offer-prices-roubles-event-crystals");
});

}  // namespace

}  // namespace vellmora
