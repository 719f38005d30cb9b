/*
 * Plays purchases from the order through the store sheet to delivery, and checks that a kill, a
 * refusal or a failed save neither loses a payment nor delivers it twice. The state is split
 * between the save, which holds crystals, offers and notes of delivered orders, and the store,
 * which lists an order as unfinished until it is closed. Most journeys therefore compare both
 * sides after a restart. Faults are put in by blocking the store's record, by a database trigger
 * or by a held lock, and are lifted between Kill and the Start that should succeed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "PurchaseJourney.h"
#include "ads/store/Purchaser.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/SqliteConnection.h"
#include "harness/LockedSave.h"
#include "harness/StoreRecord.h"
#include "platform/engine/Time.h"

namespace vellmora {

namespace {

class EveryProduct : public Purchase, public testing::WithParamInterface<const char*> {};

// Cancel and Buy share one run, so the zero after the cancel is also the base for the later count:
// after the kill the balance must be this one purchase and nothing else.
TEST_P(EveryProduct, CostsNothingWhenCancelledAndSurvivesAKillWhenBought) {
    Start(WithoutOffers());
    Order(GetParam());
    Tap("StoreSheet/Cancel");
    ExpectMainScreen();
    EXPECT_EQ(Crystals(), 0);
    EXPECT_FALSE(TheData().FirstInappPurchased.Value());
    EXPECT_TRUE(TheData().AdsAvailable.Value());

    Order(GetParam());
    Tap("StoreSheet/Buy");
    KillAndRestart();
    const PurchaseInfo& product = Product(GetParam());
    // A product of category None gives no crystals whatever its Amount says; the others give
    // exactly Amount.
    EXPECT_EQ(Crystals(), product.Category == PurchaseCategory::None ? 0 : product.Amount);
    // One purchase was paid for, so the total equals one price; a second delivery at the restart
    // would double it.
    EXPECT_DOUBLE_EQ(TheData().TotalDonate.Value(), Price::Parse(product.Price).value().Amount);
    EXPECT_TRUE(TheData().FirstInappPurchased.Value());
    // Ads end with each product listed below, crystal packs included, and not only with removeads.
    EXPECT_FALSE(TheData().AdsAvailable.Value());
}

// The product's id becomes the test's name, where GoogleTest accepts only letters, digits and
// underscores, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Store, EveryProduct,
                         testing::Values("crystals_1", "crystals_2", "crystals_3", "crystals_4", "crystals_5",
                                         "crystals_6", "starterpack", "removeads"),
                         [](const auto& test) { return std::string(test.param); });

// One purchase under a preset offer, with the sound and effect it must bring. Multiplier also
// picks the checks: above zero the crystal effect is expected and MoneyEffect must stay hidden, at
// zero it is the other way round.
struct Celebration {
    const char* Product;
    DiscountType Offer;
    const char* Sound;
    const char* Effect;
    /// Of the crystals given and named, against the product's amount; 0 where the effect names none.
    int Multiplier;
};

// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// Celebration; otherwise a failing case is printed as raw bytes.
void PrintTo(const Celebration& celebration, std::ostream* out) {
    *out << celebration.Product << " with offer " << static_cast<int>(celebration.Offer);
}

class Celebrations : public Purchase, public testing::WithParamInterface<Celebration> {};

TEST_P(Celebrations, SoundAndShowWhatWasBought) {
    const Celebration& expected = GetParam();
    Start(WithoutOffers());
    // Unannounced, so that the offer's own window stays shut.
    TheData().DiscountStarterX3.Edit() = {DateTime::Max(), expected.Offer};
    Order(expected.Product);
    Tap("StoreSheet/Buy");
    WaitForVisible(expected.Effect);

    const bool crystals = expected.Multiplier > 0;
    // The balance starts at zero, so this is the whole delivery: three times Amount for crystals_2
    // under X3, and 0 for removeads even under X3.
    EXPECT_EQ(Crystals(), expected.Multiplier * Product(expected.Product).Amount);
    EXPECT_EQ(Audio.Started[expected.Sound], 1);
    EXPECT_EQ(Audio.Started[crystals ? "purchase" : "buy_crystals"], 0);
    EXPECT_FALSE(IsVisible(crystals ? "MoneyEffect" : "CrystalEffect"));
    if (crystals) {
        // The space after the number is part of the check: without it, an expected +30 would also
        // match a text that begins with +300.
        EXPECT_THAT(
            TextOf("CrystalEffect/Amount"),
            testing::StartsWith(fmt::format("+{} ", expected.Multiplier * Product(expected.Product).Amount)));
    }
}

// Only X3 multiplies, and only crystals: crystals_2 stays at one times its amount under the
// StarterPack offer.
INSTANTIATE_TEST_SUITE_P(
    Store, Celebrations,
    testing::Values(Celebration{"crystals_2", DiscountType::None, "buy_crystals", "CrystalEffect", 1},
                    Celebration{"crystals_2", DiscountType::X3, "buy_crystals", "CrystalEffect", 3},
                    Celebration{"crystals_2", DiscountType::StarterPack, "buy_crystals", "CrystalEffect", 1},
                    Celebration{"starterpack", DiscountType::None, "buy_crystals", "CrystalEffect", 1},
                    Celebration{"removeads", DiscountType::X3, "purchase", "MoneyEffect", 0}));

// Three failures follow one another in a single run, at the network, at the store and at the
// payment. Each is lifted before the next is set, so that the next order fails for its own reason.
TEST_F(Purchase, EveryFailureReturnsToTheMainScreenWithNothing) {
    Start(WithoutOffers());
    Network.Reachable = false;
    Order("crystals_1");
    WaitForVisible("Toast/Message");
    ExpectMainScreen();

    Network.Reachable = true;
    Services().Store.Unavailable = true;
    Order("crystals_1");
    ExpectMainScreen();

    Services().Store.Unavailable = false;
    Services().Store.DeclinesPayment = true;
    Order("crystals_1");
    Tap("StoreSheet/Buy");
    ExpectMainScreen();
    EXPECT_EQ(Crystals(), 0);
    // A flag left set here would mean that the game still takes the declined purchase to be under
    // way.
    EXPECT_FALSE(TheData().WaitingEndOfPurchase.Value());
}

TEST_F(Purchase, OnlyTheFirstPurchaseIsDated) {
    Start(WithoutOffers());
    // Taken ahead of the order, as a lower bound that tells a date set by this purchase from an
    // earlier default.
    const DateTime before = Time::Now();
    Order("crystals_1");
    Tap("StoreSheet/Buy");
    const DateTime first = TheData().FirstInappPurchasedDate.Value();
    EXPECT_GE(first, before);
    ExpectMainScreen();
    Order("crystals_1");
    Tap("StoreSheet/Buy");
    // Compared for equality, since a date taken again at the second purchase would be later than
    // the first.
    EXPECT_EQ(TheData().FirstInappPurchasedDate.Value(), first);
}

TEST_F(Purchase, AStoreThatCannotRecordThePaymentTakesNothingAndNothingIsDelivered) {
    Start(WithoutOffers());
    BlockStoreRecord(System.Folder, true);
    Order("crystals_1");
    Tap("StoreSheet/Buy");
    ExpectMainScreen();
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Services().Store.Sales(), 0);
    EXPECT_TRUE(Services().Store.Unfinished().empty());

    // The record is unblocked only between the runs. The next start could then deliver anything
    // left over from the failed payment, so the zeros after it show that nothing was.
    Kill();
    BlockStoreRecord(System.Folder, false);
    Start();
    Wait(1);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_TRUE(Services().Store.Unfinished().empty());
    EXPECT_FALSE(TheData().FirstInappPurchased.Value());
    EXPECT_EQ(PurchaseReports(), 0U);
}

TEST_F(Purchase, AnOrderThatTheStoreDoesNotFinishStaysNotedAndIsDeliveredAndReportedOnce) {
    const int amount = DeliverAnOrderThatTheStoreCannotFinish("crystals_1");
    // A fatal assertion inside a helper ends only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFailure());

    // The store offers the same order again at each start. The one entry in DeliveredOrders has to
    // stay for as long as the order is unfinished, or the crystals would grow to two, three and
    // four times the amount.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        KillAndRestart();
        Wait(1);
        EXPECT_EQ(Crystals(), amount);
        EXPECT_EQ(Services().Store.Unfinished().size(), 1U);
        EXPECT_EQ(TheData().DeliveredOrders.Value().size(), 1U);
    }
    // The store takes it once it can, and then the note goes.
    Kill();
    BlockStoreRecord(System.Folder, false);
    Start();
    Wait(1);
    EXPECT_EQ(Crystals(), amount);
    EXPECT_TRUE(Services().Store.Unfinished().empty());
    EXPECT_TRUE(TheData().DeliveredOrders.Value().empty());
    // Reports are counted across restarts, so this is one for all the runs together.
    EXPECT_EQ(PurchaseReports(), 1U);
}

TEST_F(Purchase, OnlyWhatTheStoreSellsIsDeliveredFromItsUnfinishedOrders) {
    Start(WithoutOffers());
    const double money = Money();
    const double prestige = TheData().PrestigePoints.Value();
    // Copied rather than referenced, because it is still read after the run it came from is
    // killed.
    const PurchaseInfo pack = Product("crystals_1");
    Kill();
    // Orders that no Buy of the game placed, as a store's record might hold them.
    WriteStoreRecord(System.Folder, {{"cash", "pallet_forcrystals"},
                                     {"boost", "do_mall_forcrystals"},
                                     {"prestige", "prestige_forcrystals"},
                                     {"unknown", "com.quarnix.vellmora.crystals_9"},
                                     {"pack", pack.Id}});

    // The second start finds the pack's order already finished, so the crystals must stay at one
    // Amount.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Start();
        Wait(1);
        EXPECT_EQ(Crystals(), pack.Amount);
        EXPECT_DOUBLE_EQ(Money(), money);
        EXPECT_FALSE(TheData().NonConsumableInShop.ContainsKey(ItemInfoTypes::Pu) &&
                     TheData().NonConsumableInShop[ItemInfoTypes::Pu] > 0);
        EXPECT_EQ(TheData().PrestigePoints.Value(), prestige);
        // Left as they are, for whoever looks into them.
        EXPECT_EQ(Services().Store.Unfinished().size(), 4U);
        Kill();
    }
}

// Pressed is the offer in force when the product is ordered, Answered the one in force when the
// store replies. Multiplier follows Pressed: X3 then None still gives 3, None then X3 gives 1.
struct OfferAtBuy {
    DiscountType Pressed;
    DiscountType Answered;
    int Multiplier;
};

void PrintTo(const OfferAtBuy& offer, std::ostream* out) {
    *out << "offer " << static_cast<int>(offer.Pressed) << " at Buy, " << static_cast<int>(offer.Answered)
         << " at the store's answer";
}

class ShownMultiplier : public Purchase, public testing::WithParamInterface<OfferAtBuy> {
protected:
    /// Presses Buy under the one offer and has the store answer under the other, which the save keeps.
    void BuyAcrossTheChange() {
        // Returns with the store sheet open and unanswered, so that a test can put in a fault of
        // its own before it taps StoreSheet/Buy.
        Start(WithoutOffers());
        TheData().DiscountStarterX3.Edit() = {DateTime::Max(), GetParam().Pressed};
        Order("crystals_2");
        // The sheet has to be up before the offer changes; otherwise the order itself might be
        // placed under the second offer.
        WaitForVisible("StoreSheet/Buy");
        TheData().DiscountStarterX3.SetValue({DateTime::Max(), GetParam().Answered});
        Wait(1);
    }

    // The crystals due by the offer at the press. Widened to 64 bits before the multiplication, to
    // match the balance it is compared with.
    std::int64_t Shown() const { return GetParam().Multiplier * std::int64_t{Product("crystals_2").Amount}; }
};

TEST_P(ShownMultiplier, IsDeliveredAndCelebratedInTheSameRun) {
    BuyAcrossTheChange();
    Tap("StoreSheet/Buy");
    WaitForVisible("CrystalEffect");
    EXPECT_EQ(Crystals(), Shown());
    EXPECT_THAT(TextOf("CrystalEffect/Amount"), testing::StartsWith(fmt::format("+{} ", Shown())));
    // A restart must neither lose the multiplied amount nor add to it.
    KillAndRestart();
    EXPECT_EQ(Crystals(), Shown());
}

TEST_P(ShownMultiplier, IsDeliveredByTheNextStart) {
    BuyAcrossTheChange();
    const std::string path = Data::Path();
    // Every commit fails from the payment on, so that only the store keeps it.
    SqliteConnection(path).Run(
        "CREATE TRIGGER full BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'full'); END");
    Tap("StoreSheet/Buy");
    // Makes sure that the payment really is left with the store, as the rest of the test depends
    // on it.
    ASSERT_EQ(Services().Store.Unfinished().size(), 1U);
    Kill();
    // The trigger is stored in the database file and outlives the kill, so it has to be dropped or
    // the next run could not save either.
    SqliteConnection(path).Run("DROP TRIGGER full");
    Start();
    Wait(1);
    // The new run reads the later offer from its save, so the right amount can only come from a
    // multiplier kept with the press, not from the offer now in force.
    ASSERT_EQ(TheData().DiscountStarterX3.Value().Type, GetParam().Answered);
    EXPECT_EQ(Crystals(), Shown());
    EXPECT_TRUE(Services().Store.Unfinished().empty());
    EXPECT_EQ(PurchaseReports(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Store, ShownMultiplier,
                         testing::Values(OfferAtBuy{DiscountType::X3, DiscountType::None, 3},
                                         OfferAtBuy{DiscountType::None, DiscountType::X3, 1}));

struct KeptPress {
    /// What the save holds of the press, however it came to hold it.
    std::int64_t Kept;
    // What the delivery must apply, which differs from Kept when the kept number is not one an
    // offer gives.
    int Multiplier;
};

void PrintTo(const KeptPress& press, std::ostream* out) {
    *out << "kept " << press.Kept;
}

class PressReadBack : public Purchase, public testing::WithParamInterface<KeptPress> {};

// Plants an unfinished order in the store's record and a kept press in the save, then lets one
// start bring the two together.
TEST_P(PressReadBack, CountsOnlyWhenItIsTheOffersOwn) {
    Start(WithoutOffers());
    const PurchaseInfo pack = Product("crystals_2");
    Kill();
    // The store's record names the product by Id while the save's press is keyed by PlatformID, so
    // both are taken from the same pack.
    WriteStoreRecord(System.Folder, {{"order", pack.Id}});
    Start(Save().With([&pack](Data& data) {
        data.PressedMultipliers.Edit()[pack.PlatformID()] = GetParam().Kept;
        data.PressedMultipliers.ForceSetSave();
    }));
    ASSERT_TRUE(RunUntil([this] { return Services().Store.Unfinished().empty(); }));
    EXPECT_EQ(Crystals(), GetParam().Multiplier * std::int64_t{pack.Amount});
    // The press goes with its order even when its number was not used, so it cannot be applied to
    // a later purchase.
    EXPECT_TRUE(TheData().PressedMultipliers.Value().empty());
}

// Only 3 multiplies. The values 2, 4, 1000, 0 and -3 all fall back to the plain amount rather than
// leave the payment undelivered.
INSTANTIATE_TEST_SUITE_P(Store, PressReadBack,
                         testing::Values(KeptPress{3, 3}, KeptPress{1, 1}, KeptPress{2, 1}, KeptPress{4, 1},
                                         KeptPress{1000, 1}, KeptPress{0, 1}, KeptPress{-3, 1}));

TEST_F(Purchase, APaymentThatTheSaveDidNotKeepIsDeliveredOnceByTheNextRunThatSaves) {
    Start(WithoutOffers());
    const int amount = Product("crystals_2").Amount;
    const std::string path = Data::Path();
    // Every commit fails, as on a full disk, and what is due waits in memory.
    SqliteConnection(path).Run(
        "CREATE TRIGGER full BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'full'); END");
    Order("crystals_2");
    Tap("StoreSheet/Buy");
    // The player is told that nothing is being saved.
    WaitForVisible("SaveTroubleNotice");
    Wait(1);
    Tap("SaveTroubleNotice/Ok");
    ExpectMainScreen();
    // These crystals exist only in this run's memory; the order that is still unfinished is what
    // lets a later run deliver them.
    EXPECT_EQ(Crystals(), amount);
    EXPECT_EQ(Services().Store.Unfinished().size(), 1U);

    Kill();
    SqliteConnection(path).Run("DROP TRIGGER full");
    {
        // A run that cannot save leaves it to the next.
        const FileLock otherGame(path + ".lock");
        // The lock is held until the end of this block, so this run starts without being able to
        // save.
        Start();
        Wait(1);
        // The balance of a new game, without the paid crystals: this run must not deliver what it
        // could not keep.
        EXPECT_EQ(Crystals(), TheGd().BasicData.StartCrystalsCount);
        EXPECT_EQ(Services().Store.Unfinished().size(), 1U);
        // Killed while the lock is still held, so that this run gets no chance to save after all.
        Kill();
    }
    // The first of these starts delivers and closes the order, and the second shows that nothing
    // is delivered or reported again.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Start();
        Wait(1);
        EXPECT_EQ(Crystals(), amount);
        EXPECT_DOUBLE_EQ(TheData().TotalDonate.Value(), Price::Parse(Product("crystals_2").Price)->Amount);
        EXPECT_TRUE(Services().Store.Unfinished().empty());
        // Not by the run that could not keep it.
        EXPECT_EQ(PurchaseReports(), 1U);
        Kill();
    }
}

TEST_F(Purchase, AKillBeforeTheStoreHearsOfTheDeliveryDeliversNothingMore) {
    Start(WithoutOffers());
    const int amount = Product("crystals_2").Amount;
    Order("crystals_2");
    ConfirmInOneFrame();
    // Both conditions mark the gap that the kill must hit: the order is still open at the store
    // and its report has not gone out.
    ASSERT_EQ(Services().Store.Unfinished().size(), 1U);
    ASSERT_EQ(PurchaseReports(), 0U);

    Kill();
    Start();
    Wait(1);
    EXPECT_EQ(Crystals(), amount);
    EXPECT_TRUE(Services().Store.Unfinished().empty());
    // Due since its delivery, and sent by the run that found it due.
    EXPECT_EQ(PurchaseReports(), 1U);
    KillAndRestart();
    EXPECT_EQ(Crystals(), amount);
    EXPECT_EQ(PurchaseReports(), 1U);
}

TEST_F(Purchase, ARunThatCannotSaveSellsNothing) {
    Start(WithoutOffers());
    // The returned handle keeps the other copy in place, so it has to live until this run is
    // killed.
    auto otherCopy = RestartBesideAnotherCopy(*this);
    ExpectMainScreen();
    // Compared with this run's own balance, which need not be the one in the save.
    const std::int64_t crystals = Crystals();

    Order("crystals_1");
    WaitForVisible("Toast/Message");
    EXPECT_EQ(TextOf("Toast/Message"), Gd::Localize("message_purchase_unsaved"));
    EXPECT_FALSE(IsVisible("StoreSheet"));
    ExpectMainScreen();
    EXPECT_EQ(Services().Store.Sales(), 0);
    EXPECT_EQ(Crystals(), crystals);

    Kill();
    // Released after the kill and before the start, so that the next run has the save to itself.
    otherCopy.reset();
    Start();
    EXPECT_EQ(Crystals(), 0);
    EXPECT_FALSE(TheData().FirstInappPurchased.Value());
}

}  // namespace

}  // namespace vellmora
