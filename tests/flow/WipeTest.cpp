/*
 * Plays both ways of erasing a save from the options window, removing progress and deleting all
 * data. The fixture starts from a rich save with the options open, and the tests then confirm,
 * decline or hinder the erasure. A successful one must end in ExpectAFirstStart; a refused one
 * must show a notice and leave money, levels, player id and sign-in as they were. Several tests
 * kill and restart the game, because only a new start shows what the disk really holds.
 */
#include <gmock/gmock.h>

#include "desktop/storage/SqliteConnection.h"
#include "flow/FlowJourney.h"
#include "harness/LockedSave.h"
#include "harness/StoreRecord.h"
#include "platform/base/Files.h"

namespace vellmora {

namespace {

class Wipe : public FlowJourney {
protected:
    // An amount that a first start cannot have, so it tells the old save from a new game.
    static constexpr double Fortune = 5000;

    void SetUp() override {
        Start(Save().PastTutorial().Money(Fortune).Level(ItemInfoTypes::Su, 0, 3));
        OpenOptions();
    }

    void ExpectAFirstStart() {
        WaitForVisible("Terms");
        EXPECT_EQ(Money(), 0);
        EXPECT_EQ(Level(ItemInfoTypes::Su, 0), 0);
        // Unlike money, crystals are not zero in a new game, which is given a starting count of
        // them.
        EXPECT_GT(Crystals(), 0);
    }

    static constexpr const char* WipeNames[] = {"remove progress", "delete all data"};
    /// From the options window.
    void Erase(std::string_view name) {
        // Any name other than the first takes the path that deletes all data.
        if (name == WipeNames[0]) {
            Tap("Options/RemoveProgress");
            Tap("WipeConfirm/Confirm");
        } else {
            Tap("Options/DeleteAllData");
            Type("confirm");
            Tap("DeleteAll/Confirm");
        }
    }
};

TEST_F(Wipe, OnlyAConfirmationErasesAnything) {
    Tap("Options/RemoveProgress");
    Tap("WipeConfirm/Reject");
    EXPECT_EQ(StateName(), "ShowOptionsState");

    Tap("Options/RemoveProgress");
    // Back leaves the question unanswered and goes past the options to the main screen, so the
    // options are opened again below.
    Back();
    EXPECT_EQ(StateName(), "GameState");
    Wait(0.5);

    // The question that was left unanswered must not hear this answer.
    OpenOptions();
    Tap("Options/RemoveProgress");
    Tap("WipeConfirm/Reject");
    Wait(1);
    EXPECT_EQ(TheFsm().PreviousState->Name(), "RemoveProgressState");
    EXPECT_TRUE(CanTap("Options/Close"));
    EXPECT_EQ(Money(), Fortune);
}

TEST_F(Wipe, StartingOverGivesANewGameThatPlaysAndSaves) {
    // Set before the wipe, because this flag has to outlive it.
    TheData().IsDeveloper.SetValue(true);
    Tap("Options/RemoveProgress");
    Tap("WipeConfirm/Confirm");
    ExpectAFirstStart();
    EXPECT_TRUE(TheData().IsDeveloper.Value());

    PlayFirstRunTutorial(*this);
    EXPECT_TRUE(TheData().Achievements.Is(AchievementType::eachItemInCategory));
    Wait(25);
    KillAndRestart();
    // Level 1 comes from the new game's tutorial; 3 would mean that the old save had returned.
    EXPECT_EQ(Level(ItemInfoTypes::Su, 0), 1);
}

TEST_F(Wipe, NoCopyOfTheOldSaveCanComeBack) {
    Tap("Options/RemoveProgress");
    Tap("WipeConfirm/Confirm");
    WaitForVisible("Terms");
    const std::string path = Data::Path();
    Kill();
    // SQLite keeps recent changes in this log beside the database. With the log gone and the main
    // file overwritten by 4096 letters that are no database, the next start can find the old
    // fortune only in some other copy, and there must be none.
    RemoveFile(path + "-wal");
    ASSERT_TRUE(WriteFileAtomically(path, std::string(4096, 'x')));
    Start();
    ExpectAFirstStart();
}

TEST_F(Wipe, DeletingAllDataNeedsTheWordTypedAtThisShowing) {
    Tap("Options/DeleteAllData");
    // Typed but declined, so the word must not count when the window is shown again.
    Type("confirm");
    Tap("DeleteAll/Decline");
    EXPECT_EQ(StateName(), "GameState");

    OpenOptions();
    Tap("Options/DeleteAllData");
    // Nothing has been typed at this showing, so the tap must erase nothing.
    Tap("DeleteAll/Confirm");
    Type("confirm");
    // Leaves "confir", one letter short, so the next tap on confirm must fail as well.
    Input.Pending.push_back({InputEvent::Kind::Backspace});
    Tap("DeleteAll/Confirm");
    Back();
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_EQ(Money(), Fortune);
}

TEST_F(Wipe, DeletingAllDataMakesTheServicesForgetUntilTheTermsAreAccepted) {
    LocalServices& services = Services();
    Tap("Options/SignIn");
    Tap("SignInSheet/Accept");
    const std::string playerId = TheData().UniqueID.Value();
    ASSERT_FALSE(services.Analytics.Events.Entries().empty());

    Tap("Options/DeleteAllData");
    // The word is accepted in any mix of capitals.
    Type("ConFirm");
    Tap("DeleteAll/Confirm");
    ExpectAFirstStart();
    // Gives late reports time to turn up; before the terms are accepted there must be none.
    Wait(5);
    EXPECT_TRUE(services.Analytics.Events.Entries().empty());
    EXPECT_TRUE(services.Attribution.IsForgotten());
    EXPECT_FALSE(services.SignIn.IsLoggedIn());
    EXPECT_NE(TheData().UniqueID.Value(), playerId);

    PlayFirstRunTutorial(*this);
    // Reporting works again once the terms are accepted, and the events were empty before, so the
    // eight steps all belong to the new game.
    EXPECT_EQ(Reported("Tutorial", "step num").size(), 8U);
}

TEST_F(Wipe, ASaveThatRefusesToBeErasedKeepsTheGameAsItWasAndSaysSo) {
    LocalServices& services = Services();
    Tap("Options/SignIn");
    Tap("SignInSheet/Accept");
    const std::string playerId = TheData().UniqueID.Value();
    {
        SqliteConnection otherProgram(Data::Path());
        // The trigger is stored in the database, so it stays after this connection closes at the
        // end of the block. It aborts deletions from the table but not other writes, which is why
        // the game can still save below.
        otherProgram.Run(
            "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");
    }
    for (const char* name : WipeNames) {
        SCOPED_TRACE(name);
        Erase(name);
        WaitForVisible("SaveNotice");
        EXPECT_EQ(TextOf("SaveNotice/Description"), Gd::Localize("save.wipe_refused"));
        Tap("SaveNotice/Ok");
        WaitForState("GameState");
        EXPECT_FALSE(IsVisible("Terms"));
        EXPECT_EQ(Money(), Fortune);
        EXPECT_EQ(Level(ItemInfoTypes::Su, 0), 3);
        EXPECT_EQ(TheData().UniqueID.Value(), playerId);
        EXPECT_TRUE(services.SignIn.IsLoggedIn());
        EXPECT_FALSE(services.Attribution.IsForgotten());
        // Each refusal ends on the main screen, and the next round's Erase needs the options open.
        OpenOptions();
    }

    // The game still saves, and tells of the refusal only once.
    TheData().Crystals.SetValue(7);
    TheData().Crystals.ForceSetSave();
    Wait(0.1);
    KillAndRestart();
    EXPECT_FALSE(IsVisible("SaveNotice"));
    EXPECT_EQ(Money(), Fortune);
    EXPECT_EQ(Crystals(), 7);
}

TEST_F(Wipe, AnOrderThatTheStoreCouldNotFinishIsNotDeliveredAgainToTheNewGame) {
    const std::string pack = "com.quarnix.vellmora.crystals_1";
    const std::int64_t firstCrystals = TheGd().BasicData.StartCrystalsCount;
    for (const std::string name : WipeNames) {
        SCOPED_TRACE(name);
        // The name makes the order differ between the rounds, so the second is not taken for the
        // one already delivered in the first.
        const std::string order = "order of " + name;
        // Delivered at the start, and noted for as long as the store cannot change its record.
        WriteStoreRecord(System.Folder, {{order, pack}});
        BlockStoreRecord(System.Folder, true);
        // With no crystals at the start, the balance after delivery is exactly the pack's amount.
        Start(Save().PastTutorial().Money(Fortune).Crystals(0));
        Wait(1);
        ASSERT_EQ(Crystals(), TheGd().FindPurchase(pack)->Amount);
        const std::size_t reports = Services().Analytics.Events.Named("Purchase").size();
        OpenOptions();
        Erase(name);
        ExpectAFirstStart();
        Wait(1);
        // A second delivery would add the pack's amount to the starting crystals.
        EXPECT_EQ(Crystals(), firstCrystals);
        // The note of the order has to survive the wipe, since the store still lists the order as
        // unfinished and would offer it again.
        EXPECT_THAT(TheData().DeliveredOrders.Value(), testing::ElementsAre(order));

        KillAndRestart();
        Wait(1);
        EXPECT_EQ(Crystals(), firstCrystals);
        Kill();
        // The note goes once the store has finished the order.
        BlockStoreRecord(System.Folder, false);
        Start();
        Wait(1);
        EXPECT_EQ(Crystals(), firstCrystals);
        EXPECT_TRUE(Services().Store.Unfinished().empty());
        EXPECT_TRUE(TheData().DeliveredOrders.Value().empty());
        // At most, not equal: deleting all data also empties the recorded events, so fewer may be
        // left than before.
        EXPECT_LE(Services().Analytics.Events.Named("Purchase").size(), reports);
    }
}

TEST_F(Wipe, ARunThatCannotSaveRefusesToEraseAndChangesNothing) {
    // Holds the save's lock until it is reset near the end, so this whole run plays in memory
    // only.
    auto otherCopy = RestartBesideAnotherCopy(*this);
    LocalServices& services = Services();
    OpenOptions();
    Tap("Options/SignIn");
    Tap("SignInSheet/Accept");
    // Half the fortune, 2500, sets this run's money apart from the 5000 on disk, so the last
    // checks show which of the two a later start reads.
    TheData().Money.SetValue(Fortune / 2);
    const std::string playerId = TheData().UniqueID.Value();

    for (const char* name : WipeNames) {
        SCOPED_TRACE(name);
        Erase(name);
        WaitForVisible("Popup");
        EXPECT_EQ(TextOf("Popup/Description"), Gd::Localize("save.wipe_refused"));
        Tap("Popup/Ok");
        WaitForState("GameState");
        EXPECT_FALSE(IsVisible("Terms"));
        // The businesses of the tutorial go on earning.
        EXPECT_GE(Money(), Fortune / 2);
        EXPECT_EQ(TheData().UniqueID.Value(), playerId);
        EXPECT_TRUE(services.SignIn.IsLoggedIn());
        EXPECT_FALSE(services.Attribution.IsForgotten());
        EXPECT_FALSE(services.Analytics.IsOptedOut());
        OpenOptions();
    }

    // The run ends before the lock is released, so it never gets a chance to write its own money
    // over the save.
    Kill();
    otherCopy.reset();
    Start();
    EXPECT_FALSE(IsVisible("SaveNotice"));
    EXPECT_FALSE(IsVisible("Terms"));
    EXPECT_EQ(Money(), Fortune);
    EXPECT_EQ(Level(ItemInfoTypes::Su, 0), 3);
}

}  // namespace

}  // namespace vellmora
