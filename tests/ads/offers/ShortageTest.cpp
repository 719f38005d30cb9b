/*
 * Plays what happens when the player presses something too dear: the game suggests a pack, which
 * is paid with crystals if there are enough and otherwise leads to the store's sheet. The tests
 * vary what is short, money or crystals, and check the balances and the screen the player returns
 * to. The last group keeps a window open while the x3 offer starts or ends, and checks that the
 * crystals named are the crystals given.
 */
#include <gmock/gmock.h>

#include "OfferJourney.h"
#include "platform/engine/Time.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

class Shortage : public OfferJourney {
protected:
    // Can be called from the main screen or from the menu that a closed suggestion leaves behind;
    // the tab is tapped in the first case alone.
    void PressFirstBusiness() {
        if (StateName() == "GameState") OpenTab("Business");
        Press("Menu/Row0");
    }
    void OpenTab(const std::string& tab) {
        Wait(1);
        Tap("BottomBar/" + tab);
        Wait(1);
    }
    // Expects that the player cannot afford what is tapped. A failed ASSERT leaves this helper but
    // not the test that called it.
    void Press(std::string_view tooDear) {
        Tap(tooDear);
        Wait(1);
        ASSERT_EQ(StateName(), "SuggestInAppState");
    }
    // The picture's name tells whether the crystals cover the pack: premium if they do, red if
    // they do not.
    static std::string BuyPlate() { return FindOnScreen("Suggest/Buy")->Get<Image>()->Picture->Name; }

    void ExpectMenu() {
        WaitForState("ShowMenuState");
        Wait(1);
        EXPECT_FALSE(IsVisible("Suggest"));
        EXPECT_FALSE(IsVisible("Tint"));
    }
};

TEST_F(Shortage, OfMoneyIsMetByACashPackThatIsPaidOnce) {
    Start(WithoutOffers());
    PressFirstBusiness();
    const std::int64_t price = Product("briefcase_forcrystals").CrystalPrice();
    EXPECT_EQ(BuyPlate(), "list_info/bar_button_red");
    // Set while the window is open: the plate must follow without reopening. Twice the price is
    // held so that a second payment would be possible, and would show in the balance below.
    TheData().Crystals.SetValue(2 * price);
    EXPECT_EQ(BuyPlate(), "list_info/bar_button_premium");

    PressTwice("Suggest/Card");
    ExpectMenu();
    EXPECT_EQ(Crystals(), price);
    EXPECT_GE(Money(), TheData().Level(ItemInfoTypes::Pu, 0).Price.Value());
}

TEST_F(Shortage, OfMoneyIsPaidWithTheLastCrystalsAndOneCrystalShortGoesToTheStore) {
    // Both sides of the limit: with exactly the price the balance goes to 0, and with one crystal
    // less nothing is spent and the store's sheet opens instead.
    const struct {
        int Short;
        const char* Plate;
        bool PaysWithCrystals;
    } cases[] = {{0, "list_info/bar_button_premium", true}, {1, "list_info/bar_button_red", false}};
    for (const auto& [crystalsShort, plate, paysWithCrystals] : cases) {
        SCOPED_TRACE(testing::Message() << crystalsShort << " crystals short");
        Start(WithoutOffers().Money(0));
        const std::int64_t price = Product("briefcase_forcrystals").CrystalPrice();
        TheData().Crystals.SetValue(price - crystalsShort);
        PressFirstBusiness();
        EXPECT_EQ(BuyPlate(), plate);

        Tap("Suggest/Card");
        if (!paysWithCrystals) Tap("StoreSheet/Cancel");
        ExpectMenu();
        EXPECT_EQ(Crystals(), paysWithCrystals ? 0 : price - crystalsShort);
        // Enough money for the business must be there exactly when the crystals were paid.
        EXPECT_EQ(Money() >= TheData().Level(ItemInfoTypes::Pu, 0).Price.Value(), paysWithCrystals);
    }
}

TEST_F(Shortage, OfMoneyAndCrystalsGoesStraightToTheStore) {
    Start(WithoutOffers());
    PressFirstBusiness();
    PressTwice("Suggest/Card");
    Tap("StoreSheet/Buy");
    ExpectMenu();
    // One pack's crystals despite two presses, and still no money: the crystals bought are not
    // spent on the cash pack by themselves.
    EXPECT_EQ(Crystals(), Product("crystals_1").Amount);
    EXPECT_EQ(Money(), 0);
}

TEST_F(Shortage, OfCrystalsInTheShopSuggestsAPackThatCoversThePrice) {
    Start(WithoutOffers());
    const PurchaseInfo& wanted = Product("pallet_forcrystals");
    OpenTab("Shop");
    // The condition also scrolls: each try turns the wheel one notch further until the pack can be
    // tapped.
    ASSERT_TRUE(RunUntil([this] {
        Wheel(At(0.5f, 0.5f), -1);
        return CanTap("Menu/cash_pallet");
    }));
    Press("Menu/cash_pallet");
    Tap("Suggest/Card");
    Tap("StoreSheet/Buy");
    ExpectMenu();
    EXPECT_GE(Crystals(), wanted.CrystalPrice());
}

TEST_F(Shortage, IsDeclinedInThreeWaysAndOutlastsTheOfferwalls) {
    Start(WithoutOffers());
    PressFirstBusiness();
    for (const std::string wall : {"BalanceOfferwall", "PayoutOfferwall"}) {
        Tap("Suggest/" + wall);
        Tap(wall + "Sheet/Close");
    }
    // The suggestion must still be open after both offerwalls have been closed, or this tap would
    // find nothing.
    Tap("Suggest/Close");
    ExpectMenu();
    PressFirstBusiness();
    Back();
    ExpectMenu();
    PressFirstBusiness();
    // The third way is a tap on a point above the window rather than on a button.
    TapAt(At(0.5f, 0.15f));
    ExpectMenu();
}

TEST_F(Shortage, OfCrystalsForBoostersReturnsToTheirWindow) {
    Start(WithoutOffers());
    Tap("Boosters/Jackpot/Tile");
    Wait(1);
    Tap("AddBooster/Buy");
    Tap("AddCrystals/Buy");
    Tap("StoreSheet/Buy");
    // Back in the booster window with crystals in hand, two quick presses must buy one pack, as
    // the booster count and the remaining crystals show.
    PressTwice("AddBooster/Buy");
    ExpectMainScreen();
    const PurchaseInfo& pack = Product("jackpot_forcrystals");
    EXPECT_EQ(TheData().BoosterCount.at(BoosterType::Jackpot).Value(), pack.Amount);
    EXPECT_EQ(Crystals(), Product("crystals_1").Amount - pack.CrystalPrice());
}

void OpenAddCrystals(Player& player) {
    player.Tap("Boosters/Jackpot/Tile");
    player.Tap("AddBooster/Buy");
}

void OpenSuggestion(Player& player) {
    player.Tap("BottomBar/Shop");
    ASSERT_TRUE(player.RunUntil([&player] {
        player.Wheel(Player::At(0.5f, 0.5f), -1);
        return CanTap("Menu/cash_briefcase");
    }));
    player.Tap("Menu/cash_briefcase");
}

/// The count stands alone in the text, and not inside a larger number.
testing::Matcher<std::string> NamesCount(std::int64_t crystals) {
    // For 100, the text "+100 crystals" matches, but "1100" and "1000" do not, so a tripled or
    // otherwise different amount cannot pass by containing the digits.
    return testing::ContainsRegex("(^|[^0-9])" + std::to_string(crystals) + "([^0-9]|$)");
}

/// A window that names the crystals of a pack, opened as the x3 offer ends or as it starts.
struct PackWindow {
    const char* Name;
    // X3 means that the offer ends while the window is open, None that it starts.
    DiscountType AtOpen;
    /// Opens the window on the smallest pack, which covers what is missing with the offer and without.
    void (*Open)(Player& player);
    // Path of the text that names the crystals; Buy is the path of what is tapped to order them.
    const char* Count;
    const char* Buy;
};

void PrintTo(const PackWindow& window, std::ostream* out) {
    *out << window.Name;
}

class PackWindowWhileTheOffer : public Shortage, public testing::WithParamInterface<PackWindow> {};

TEST_P(PackWindowWhileTheOffer, NamesAndGivesTheCrystalsOfTheOfferInForce) {
    const PackWindow& window = GetParam();
    // Paid for once, so that the x3 offer is the one that follows a pause.
    Start(WithoutOffers().With([](Data& data) { data.FirstInappPurchased.SetValue(true); }));
    // The type set here holds for 2 seconds and then gives way to the other. The window has to be
    // open and its first count read within that time.
    TheData().DiscountStarterX3.Edit() = {Time::Now().AddSeconds(2), window.AtOpen};
    window.Open(*this);
    WaitForVisible(window.Buy);
    const bool x3AtOpen = window.AtOpen == DiscountType::X3;
    const std::int64_t amount = Product("crystals_1").Amount;
    EXPECT_THAT(TextOf(window.Count), NamesCount((x3AtOpen ? 3 : 1) * amount));

    ASSERT_TRUE(RunUntil([&window] { return TheData().DiscountStarterX3.Value().Type != window.AtOpen; }));
    // The factor is now the opposite of the one at opening: a pack of 100 goes from 300 to 100 as
    // the offer ends, and from 100 to 300 as it starts.
    const std::int64_t crystals = (x3AtOpen ? 1 : 3) * amount;
    EXPECT_THAT(TextOf(window.Count), NamesCount(crystals));
    Tap(window.Buy);
    Tap("StoreSheet/Buy");
    // Delivery may take some frames after the tap, so the amount is compared once crystals have
    // arrived.
    ASSERT_TRUE(RunUntil([] { return Crystals() > 0; }));
    EXPECT_EQ(Crystals(), crystals);
}

INSTANTIATE_TEST_SUITE_P(
    Shortage, PackWindowWhileTheOffer,
    testing::Values(PackWindow{"AddCrystalsAsTheOfferEnds", DiscountType::X3, OpenAddCrystals,
                               "AddCrystals/Description", "AddCrystals/Buy"},
                    PackWindow{"AddCrystalsAsTheOfferStarts", DiscountType::None, OpenAddCrystals,
                               "AddCrystals/Description", "AddCrystals/Buy"},
                    PackWindow{"SuggestionAsTheOfferEnds", DiscountType::X3, OpenSuggestion, "Suggest/Reward",
                               "Suggest/Card"},
                    PackWindow{"SuggestionAsTheOfferStarts", DiscountType::None, OpenSuggestion,
                               "Suggest/Reward", "Suggest/Card"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace

}  // namespace vellmora
