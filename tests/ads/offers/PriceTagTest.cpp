#include "OfferJourney.h"
#include "core/fsm/Fsm.h"
#include "flow/purchases/SuggestInAppState.h"

namespace vellmora {

namespace {

constexpr double RoublesPerDollar = 90;

struct PriceTag {
    const char* Name;
    Save (*Saved)();
    /// From the main screen of that save to the window.
    void (*Open)(OfferJourney& player);
    const char* Path;
    /// With a store that asks this player for roubles.
    const char* InRoubles;
    /// With the store at the list prices.
    const char* InDollars;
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

void WaitForStarterPack(OfferJourney& player) {
    player.WaitForVisible("StarterPack");
}

void OpenShop(OfferJourney& player) {
    player.Tap("BottomBar/Shop");
}

Save StarterPackOffer() {
    return WithDiscount(DiscountType::StarterPack);
}

// The store's answer: 0.99 for the first crystal pack, 1.99 for the starter pack, 2.99 to remove ads.
const PriceTag Windows[] = {
    {"NoAds", WithNoAdsOfferDue, WaitForNoAds, "NoAds/Buy", "269.10 RUB", "$2.99"},
    {"NoAdsOldPrice", WithNoAdsOfferDue, WaitForNoAds, "NoAds/OldPrice", "<s color=#f0524d>538.20 RUB</s>",
     "<s color=#f0524d>$5.98</s>"},
    {"AddCrystals", WithoutOffers, OpenAddCrystals, "AddCrystals/Buy", "89.10 RUB", "$0.99"},
    {"Suggest", WithoutOffers, OpenSuggest, "Suggest/Cost", "89.10 RUB", "$0.99"},
    {"StarterPack", StarterPackOffer, WaitForStarterPack, "StarterPack/Buy", "179.10 RUB", "$1.99"},
    {"ShopCell", WithoutOffers, OpenShop, "Menu/crystals_1/Button", "89.10 RUB", "$0.99"},
};

class PriceTags : public OfferJourney, public testing::WithParamInterface<PriceTag> {
protected:
    void OpenIn(std::optional<LocalStore::LocalCurrency> currency) {
        PrepareServices = [currency](LocalServices& services) { services.Store.Currency = currency; };
        Start(GetParam().Saved());
        GetParam().Open(*this);
        Wait(1);
    }
};

TEST_P(PriceTags, NameTheStoresPriceInItsCurrency) {
    OpenIn(LocalStore::LocalCurrency{.Code = "RUB", .PerDollar = RoublesPerDollar});
    EXPECT_EQ(TextOf(GetParam().Path), GetParam().InRoubles);

    OpenIn(std::nullopt);
    EXPECT_EQ(TextOf(GetParam().Path), GetParam().InDollars);
}

INSTANTIATE_TEST_SUITE_P(Offers, PriceTags, testing::ValuesIn(Windows),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace

}  // namespace vellmora
