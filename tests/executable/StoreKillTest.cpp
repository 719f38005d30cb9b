/*
 * Drives the real executable through a crystal purchase, kills or hinders it at a chosen point,
 * and checks in later starts that a payment gives its crystals once. Three pieces of state on disk
 * are weighed against each other: the balance in data.db, the orders in services/store.json, and
 * the DeliveredOrders document, which notes orders already given. The tests seed, block or damage
 * one of these, launch the game, wait on the log or the files, and end the process before the next
 * launch. Log positions are taken before the step under test, because the log keeps growing over
 * several starts.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "executable/StoreRun.h"
#include "harness/OfferSaves.h"
#include "harness/StoreRecord.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;

/// The crystals of the cheapest pack, bought in a run whose save stopped working and was then killed.
class StoreKill : public StoreRun {
protected:
    // The save that SetUp writes holds no crystals, so one delivery leaves a balance of exactly
    // 80; a second one would show as 160.
    static constexpr std::int64_t PackCrystals = 80;
    /// What a new game is given.
    static constexpr std::int64_t FirstCrystals = 50;
    // The product's id as the store's record holds it. One test below writes the same id out in
    // full, so the two must change together.
    static constexpr const char* Pack = "com.quarnix.vellmora.crystals_1";

    // The first launch of a test finds this save, so the balances checked later count from it.
    void SetUp() override {
        StoreRun::SetUp();
        WriteSave(WithoutOffers());
    }

    /// From the main screen to the cheapest pack's window, in the window's pixels from its top left, above
    /// the banner: the shop's tab, then the pack's button.
    void OpenThePacksOffer(const std::string& window) const {
        // The second press lands on a button inside the list, so the first must wait for the list
        // to be open and not just for the change of state. A fatal failure here leaves this
        // function only, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE too.
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 468, 835, "goto ShowMenuState", "The list is open"));
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 109, 658, "goto PurchaseState"));
    }

    /// Until the main screen is up, which a start so soon after the last reaches without a new session: only
    /// the log tells of it.
    bool StartsPlaying(Process& game) const {
        // Text before this position belongs to earlier starts, whose "goto GameState" would end
        // the wait at once. Call this right after Launch, since a line logged before the call does
        // not count.
        const std::size_t logged = Log().size();
        // A game that has ended also stops the wait, so a crash fails at once and not after the
        // whole timeout; the check after the wait turns that case into false.
        return Eventually([&] {
                   return game.HasEnded() || Log().find("goto GameState", logged) != std::string::npos;
               }) &&
               !game.HasEnded();
    }

    /// Presses the store's Buy again and again until the condition holds.
    bool BuyUntil(const std::string& window, const std::function<bool()>& condition) const {
        // The button is pressed at a fixed place of the pack's window, so OpenThePacksOffer has to
        // come first.
        return PressUntil(window, 376, 620, condition);
    }

    /// Until the log tells, from `logged` on, that the store has refused to finish the order.
    bool RefusesToFinish(Process& game, const std::string& order, std::size_t logged) const {
        // The caller passes the position because the refusal may be logged while the caller still
        // waits for something else, such as the main scene.
        return Eventually([&] {
                   return game.HasEnded() || Log().find("The store has not finished the order " + order,
                                                        logged) != std::string::npos;
               }) &&
               !game.HasEnded();
    }

    // The same file that UnfinishedPayments counts; here its path serves to cut the file short and
    // put it back.
    std::string Record() const { return Home / "vellmora/services/store.json"; }
};

// The store takes the payment while the save cannot, and the game is killed in between. The order
// left in the store's record is then all that the next start can deliver from.
TEST_F(StoreKill, APaymentThatTheSaveCouldNotKeepIsDeliveredOnceByTheNextStart) {
    {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        const std::string window = Window();
        ASSERT_NO_FATAL_FAILURE(OpenThePacksOffer(window));
        // Every commit fails from now on, as on a full disk.
        SqliteConnection(Home / "vellmora/data.db")
            .Run("CREATE TRIGGER full BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'full'); END");
        // One unfinished payment means that the store has recorded the order and the game has not
        // confirmed it, which is the moment to kill.
        ASSERT_TRUE(BuyUntil(window, [&] { return UnfinishedPayments() == 1; })) << game.Errors();
        // SIGKILL leaves the game no chance to save or to finish the order on its way out. The
        // exit code after it is not checked, as such an end is not a clean one.
        game.Signal(SIGKILL);
        game.ExitCode();
    }
    // The trigger is stored in the database file and outlives the process, so without this the
    // next start could not save the delivery either.
    SqliteConnection(Home / "vellmora/data.db").Run("DROP TRIGGER full");
    // Shows that the crystals seen below come from the store's record and not from the killed run.
    ASSERT_EQ(SavedCrystals(), 0);

    // The first start delivers the order and the second finds nothing left, so both must read 80.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // Has to come before Launch: StoreAnswers waits for the prices to appear, and those saved
        // by the previous start would satisfy it at once.
        ForgetPrices();
        Process game = Launch();
        ASSERT_TRUE(StoreAnswers(game)) << game.Errors();
        EXPECT_TRUE(Eventually([&] { return UnfinishedPayments() == 0; }));
        EXPECT_EQ(SavedCrystals(), PackCrystals);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
}

TEST_F(StoreKill, AStoreThatCannotRecordThePaymentTakesNothingAndNothingIsDelivered) {
    {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        const std::string window = Window();
        ASSERT_NO_FATAL_FAILURE(OpenThePacksOffer(window));
        // The record is blocked after the pack's window is open, so that the failure falls on the
        // purchase and not on the start.
        BlockStoreRecord(Home / "vellmora", true);
        // Opening the shop has already logged "goto ShowMenuState", so a search from the beginning
        // would succeed before the purchase had failed.
        const std::size_t logged = Log().size();
        // The purchase fails, and the game goes back to the shop.
        ASSERT_TRUE(BuyUntil(window, [&] {
            return Log().find("goto ShowMenuState", logged) != std::string::npos;
        })) << game.Errors();
        EXPECT_EQ(SavedCrystals(), 0);
        EXPECT_EQ(UnfinishedPayments(), 0);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
    // With the record writable again, a payment held back somewhere would now turn up; the next
    // start must find none.
    BlockStoreRecord(Home / "vellmora", false);
    ForgetPrices();
    Process game = Launch();
    ASSERT_TRUE(StoreAnswers(game)) << game.Errors();
    EXPECT_EQ(SavedCrystals(), 0);
    EXPECT_EQ(UnfinishedPayments(), 0);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(StoreKill, AnOrderThatTheStoreCannotFinishIsDeliveredOnceOverStartsAndStaysNoted) {
    // The record maps an order's name to its product. The name here is simply "order", hence the
    // doubled word in the log line awaited below.
    WriteStoreRecord(Home / "vellmora", {{"order", "com.quarnix.vellmora.crystals_1"}});
    BlockStoreRecord(Home / "vellmora", true);
    // At the second start the order is still in the record, yet the balance must stay at 80 and
    // not reach 160.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // Taken before Launch, so that the lines of this start count from its first one.
        const std::size_t logged = Log().size();
        Process game = Launch();
        ASSERT_TRUE(StartsPlaying(game)) << game.Errors();
        // The order is delivered before the store is asked to finish it.
        EXPECT_TRUE(Eventually([&] {
            return Log().find("The store has not finished the order order", logged) != std::string::npos;
        })) << Log().substr(logged);
        EXPECT_EQ(SavedCrystals(), PackCrystals);
        EXPECT_EQ(UnfinishedPayments(), 1);
        // The note has to last as long as the store still holds the order, since it is what tells
        // the next start that the crystals were given.
        EXPECT_NE(Document("DeliveredOrders").find("order"), std::string::npos);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }

    BlockStoreRecord(Home / "vellmora", false);
    Process game = Launch();
    ASSERT_TRUE(StartsPlaying(game)) << game.Errors();
    EXPECT_TRUE(Eventually([&] { return UnfinishedPayments() == 0; }));
    // The note goes once the order has left the record, so it is waited for after the count has
    // reached zero.
    EXPECT_TRUE(Eventually([&] { return Document("DeliveredOrders").find("order") == std::string::npos; }));
    EXPECT_EQ(SavedCrystals(), PackCrystals);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(StoreKill, OnlyWhatTheStoreSellsIsDeliveredFromItsRecord) {
    WriteStoreRecord(Home / "vellmora", {{"cash", "pallet_forcrystals"},
                                         {"boost", "do_mall_forcrystals"},
                                         {"prestige", "prestige_forcrystals"},
                                         {"pack", Pack}});
    // The products of the first three orders, which the store must refuse to deliver although its
    // own record holds them.
    const std::vector<std::string> unsold{"pallet_forcrystals", "do_mall_forcrystals",
                                          "prestige_forcrystals"};
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const std::size_t logged = Log().size();
        Process game = Launch();
        ASSERT_TRUE(StartsPlaying(game)) << game.Errors();
        // Each order is delivered or refused as the store connects.
        const auto told = [&](const std::string& line) {
            return Log().find(line, logged) != std::string::npos;
        };
        // Waits until each product is told of either way. A wrong delivery thus ends the wait too,
        // and fails below under the product's name, not as a timeout.
        ASSERT_TRUE(Eventually([&] {
            return std::ranges::all_of(unsold, [&](const std::string& product) {
                return told("holds an order of " + product) ||
                       told("Delivering the unfinished order of " + product);
            });
        })) << Log().substr(logged);
        for (const std::string& product : unsold) {
            EXPECT_TRUE(told("holds an order of " + product)) << product;
            EXPECT_FALSE(told("Delivering the unfinished order of " + product)) << product;
        }
        // The pack is finished, and only the pack.
        EXPECT_TRUE(Eventually([&] { return UnfinishedPayments() <= 3; }));
        // The wait above also ends at fewer than three. The exact count catches a refused order
        // that was dropped from the record along with the pack.
        EXPECT_EQ(UnfinishedPayments(), 3U);
        EXPECT_EQ(SavedCrystals(), PackCrystals);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
}

TEST_F(StoreKill, ARecordThatTheStoreCannotReadIsKeptAndNoOrderIsDeliveredTwice) {
    WriteStoreRecord(Home / "vellmora", {{"order", Pack}});
    BlockStoreRecord(Home / "vellmora", true);
    {
        const std::size_t logged = Log().size();
        Process game = Launch();
        // The refusal comes after the delivery, so by now the crystals are saved and the order is
        // noted, while the record still holds it.
        ASSERT_TRUE(RefusesToFinish(game, "order", logged)) << game.Errors();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
    BlockStoreRecord(Home / "vellmora", false);
    ASSERT_EQ(SavedCrystals(), PackCrystals);
    const std::string record = ReadFile(Record()).value();
    // Half of a JSON object does not parse, and UnfinishedPayments would count it as 0. The checks
    // below therefore compare the file's text.
    const std::string damaged = record.substr(0, record.size() / 2);
    ASSERT_TRUE(WriteFileAtomically(Record(), damaged));

    {
        const std::size_t logged = Log().size();
        Process game = Launch();
        ASSERT_TRUE(StartsPlaying(game)) << game.Errors();
        EXPECT_NE(Log().find("The store cannot read its record", logged), std::string::npos);
        EXPECT_TRUE(Eventually([&] {
            return Log().find("The store is out of reach", logged) != std::string::npos;
        })) << Log().substr(logged);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
    // The start must leave the unreadable file exactly as it is, because overwriting it would lose
    // the orders in it.
    EXPECT_EQ(ReadFile(Record()), damaged);
    // An order missing from an unreadable record is not a finished one. If the note were dropped
    // here, the restored record would be delivered a second time.
    EXPECT_NE(Document("DeliveredOrders").find("order"), std::string::npos);
    EXPECT_EQ(SavedCrystals(), PackCrystals);

    // Read again, the record is finished and not delivered twice.
    ASSERT_TRUE(WriteFileAtomically(Record(), record));
    Process game = Launch();
    ASSERT_TRUE(StartsPlaying(game)) << game.Errors();
    EXPECT_TRUE(Eventually([&] { return UnfinishedPayments() == 0; }));
    EXPECT_TRUE(Eventually([&] { return Document("DeliveredOrders").find("order") == std::string::npos; }));
    EXPECT_EQ(SavedCrystals(), PackCrystals);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(StoreKill, AnOrderThatTheStoreCannotFinishIsNotGivenAgainToTheGameAfterAWipe) {
    WriteStoreRecord(Home / "vellmora", {{"order", Pack}});
    BlockStoreRecord(Home / "vellmora", true);
    {
        std::size_t logged = Log().size();
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        ASSERT_TRUE(RefusesToFinish(game, "order", logged)) << game.Errors();
        const std::string window = Window();
        // "Start over", confirmed: the new game's store finds the order noted, and cannot finish it either.
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 502, 56, "goto ShowOptionsState", "The window Options is open"));
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 270, 568, "goto RemoveProgressState", "The window WipeConfirm is open"));
        // Moved past the refusal already seen, so that the next wait is met only by the new game's
        // store.
        logged = Log().size();
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 170, 620, "The terms wait for an answer"));
        ASSERT_TRUE(RefusesToFinish(game, "order", logged)) << Log().substr(logged);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
    // The wipe takes the 80 crystals of the pack, and the new game holds its own 50. A repeated
    // delivery would make 130.
    EXPECT_EQ(SavedCrystals(), FirstCrystals);
    // The note outlives the wipe, unlike the balance, because the store still holds the order.
    EXPECT_NE(Document("DeliveredOrders").find("order"), std::string::npos);

    BlockStoreRecord(Home / "vellmora", false);
    Process game = Launch();
    // No test step has accepted the new game's terms, so this start is followed by the store's
    // record and not by the main screen.
    EXPECT_TRUE(Eventually([&] { return game.HasEnded() || UnfinishedPayments() == 0; })) << game.Errors();
    EXPECT_TRUE(Eventually([&] { return Document("DeliveredOrders").find("order") == std::string::npos; }));
    EXPECT_EQ(SavedCrystals(), FirstCrystals);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(StoreKill, APackBoughtComesBackWithTheCopyThatReplacesADamagedSave) {
    {
        // The copy taken at the start is older than the pack, and the next comes after a minute of play,
        // which takes at least a minute.
        const auto nextCopy = std::chrono::steady_clock::now() + 60s;
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        const std::string window = Window();
        ASSERT_NO_FATAL_FAILURE(OpenThePacksOffer(window));
        ASSERT_TRUE(BuyUntil(window, [&] { return SavedCrystals() == PackCrystals; })) << game.Errors();
        // The wait ends when the minute counted from before the launch is over, so the regular
        // copy cannot satisfy it: if the purchase took 20 seconds, 40 are left. The copy has to
        // come from the purchase itself.
        EXPECT_TRUE(Eventually([&] { return SavedCrystals("data.db.last-good") == PackCrystals; },
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   nextCopy - std::chrono::steady_clock::now())));
        // Killed, so that a copy made on a regular exit cannot stand in for the one just seen.
        game.Signal(SIGKILL);
        game.ExitCode();
    }
    // A document that lost its value, which the checks at the start find.
    ASSERT_EQ(SqliteConnection(Home / "vellmora/data.db")
                  .Run(R"(UPDATE documents SET body = '{"_id":"x"}' WHERE id = 'sessionId' RETURNING id)")
                  .size(),
              1);

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.restored");
    EXPECT_EQ(SavedCrystals(), PackCrystals);
    // Counts the databases set aside. The start must keep the damaged save under a new name, and
    // do so once.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Home / "vellmora")) {
        const std::string name = entry.path().filename();
        // SQLite may keep -wal and -shm files beside a database. They belong to the same save and
        // would raise the count.
        if (!name.starts_with("data.db.damaged-") || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        ++setAside;
        // The body planted above proves that the file set aside is the damaged save and not the
        // copy that replaced it.
        EXPECT_EQ(SqliteConnection(entry.path())
                      .Run("SELECT body FROM documents WHERE id = 'sessionId'")
                      .at(0)
                      .at(0),
                  R"({"_id":"x"})");
    }
    EXPECT_EQ(setAside, 1);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

}  // namespace

}  // namespace vellmora
