#include <gmock/gmock.h>

#include <filesystem>

#include "OfferJourney.h"
#include "core/fsm/Fsm.h"
#include "flow/purchases/SuggestInAppState.h"
#include "harness/EventPlay.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

constexpr double RoublesPerDollar = 90;

struct PriceTag {
    const char* Name;
    Save (*Saved)();
    /// From the main screen of that save to the window.
    void (*Open)(OfferJourney& player);
    const char* Path;
    /// With the store at the list prices.
    const char* InDollars;
    /// With a store that asks this player for roubles, in English and in Russian.
    const char* InRoubles;
    const char* InRoublesInRussian;
    /// The store never answers: the game knows only its own list prices.
    bool StoreUnreachable = false;
};

void PrintTo(const PriceTag& tag, std::ostream* out) {
    *out << tag.Name;
}

void WaitForNoAds(OfferJourney& player) {
    player.WaitForVisible("NoAds");
}

void OpenAddCrystals(OfferJourney& player) {
    player.Tap("DoubleProfitIcon");
    player.Tap("DoubleProfit/Crystals");
}

void OpenSuggest(OfferJourney& /*player*/) {
    TheFsm().CurrentState->GoTo<SuggestInAppState>(1, ButtonClick::Shop, true);
}

void OpenTheStoresSheet(OfferJourney& player) {
    player.Tap("BottomBar/Shop");
    player.Tap("Menu/crystals_1/Button");
    player.WaitForVisible("StoreSheet");
}

void WaitForStarterPack(OfferJourney& player) {
    player.WaitForVisible("StarterPack");
}

void OpenShop(OfferJourney& player) {
    player.Tap("BottomBar/Shop");
}

Save StarterPackOffer() {
    return WithDiscount(DiscountType::StarterPack);
}

Save BeforeTheFirstEvent() {
    return SaveBeforeEvent(0).Crystals(0);
}

/// The first event has one step, and its victory pays more for crystals.
void OpenEventCrystals(OfferJourney& player) {
    player.WaitForVisible("EventIcon");
    player.Tap("EventIcon");
    player.Tap("EventInvitation/Start");
    Answer(player, RightAnswer(0, 1));
    player.Tap("EventVictory/Pay");
    player.WaitForVisible("EventCrystals");
}

// The store's answer: 0.99 for the first crystal pack, 1.99 for the starter pack, 2.99 to remove ads; 90
// times as many roubles. The game data's list prices are in dollars.
const PriceTag Windows[] = {
    {"NoAds", WithNoAdsOfferDue, WaitForNoAds, "NoAds/Buy", "2.99USD", "269.1RUB", "269,1RUB"},
    {"NoAdsOldPrice", WithNoAdsOfferDue, WaitForNoAds, "NoAds/OldPrice", "<s color=#f0524d>5.98USD</s>",
     "<s color=#f0524d>538.2RUB</s>", "<s color=#f0524d>538,2RUB</s>"},
    {"AddCrystals", WithoutOffers, OpenAddCrystals, "AddCrystals/Buy", "0.99USD", "89.1RUB", "89,1RUB"},
    {"Suggest", WithoutOffers, OpenSuggest, "Suggest/Cost", "0.99USD", "89.1RUB", "89,1RUB"},
    {"StarterPack", StarterPackOffer, WaitForStarterPack, "StarterPack/Buy", "1.99USD", "179.1RUB",
     "179,1RUB"},
    {"ShopCell", WithoutOffers, OpenShop, "Menu/crystals_1/Button", "0.99USD", "89.1RUB", "89,1RUB"},
    {"EventCrystals", BeforeTheFirstEvent, OpenEventCrystals, "EventCrystals/Buy", "0.99USD", "89.1RUB",
     "89,1RUB"},
    {"AddCrystalsOffline", WithoutOffers, OpenAddCrystals, "AddCrystals/Buy", "0.99USD", "0.99USD", "0,99USD",
     true},
    // A spinner until the store answers.
    {"EventCrystalsOffline", BeforeTheFirstEvent, OpenEventCrystals, "EventCrystals/Buy", "", "", "", true},
    // The store's own tag, in the system's notation.
    {"StoreSheet", WithoutOffers, OpenTheStoresSheet, "StoreSheet/Price", "$0.99", "89.10 RUB", "89,10 RUB"},
};

class PriceTags : public OfferJourney, public testing::WithParamInterface<PriceTag> {
protected:
    void TearDown() override {
        OfferJourney::TearDown();
        // The language stays with the process, and the tests that come next speak English.
        Gd::isEn = true;
    }

    /// The window's price text, which fits its button.
    std::string PriceIn(std::optional<LocalStore::LocalCurrency> currency, const char* language) {
        // Each window from a save of its own, not from what the last start left.
        Kill();
        for (const auto& entry : std::filesystem::directory_iterator(System.Folder))
            std::filesystem::remove_all(entry.path());
        System.Tongue = language;
        PrepareServices = [currency, unreachable = GetParam().StoreUnreachable](LocalServices& services) {
            services.Store.Currency = currency;
            services.Store.Unavailable = unreachable;
        };
        Start(GetParam().Saved());
        GetParam().Open(*this);
        Wait(1);
        EXPECT_THAT(CrampedTexts(), testing::IsEmpty()) << language;
        return TextOf(GetParam().Path);
    }
};

TEST_P(PriceTags, NameTheStoresPriceInItsCurrencyAndTheLanguagesNotation) {
    const LocalStore::LocalCurrency roubles{.Code = "RUB", .PerDollar = RoublesPerDollar};
    EXPECT_EQ(PriceIn(std::nullopt, "en"), GetParam().InDollars);
    EXPECT_EQ(PriceIn(roubles, "en"), GetParam().InRoubles);
    EXPECT_EQ(PriceIn(roubles, "ru"), GetParam().InRoublesInRussian);
}

INSTANTIATE_TEST_SUITE_P(Offers, PriceTags, testing::ValuesIn(Windows),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace

}  // namespace vellmora
