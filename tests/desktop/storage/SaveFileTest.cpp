/*
 * Plays a game's SQLite save through starts, commits, kills and wipes, and checks what the next
 * start makes of the files. Most cases play first, so that a save and its good copy exist, then
 * damage, lock or move those files and start again. The outcome of that start and the value of
 * Money tell which file was loaded: after PlayTwice the save holds 200 and the copy 100. The copy
 * is taken as a run opens the save, so one further start brings it up to 200. The wipe cases also
 * search the remaining files for bytes of the erased progress.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/data/OpenSave.h"
#include "core/data/StoredKinds.h"
#include "core/gamedata/Gd.h"
#include "desktop/storage/SaveFile.h"
#include "desktop/storage/SqliteConnection.h"
#include "desktop/storage/SqliteDatabase.h"
#include "desktop/storage/SqliteStorage.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vellmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs its tests once for each time zone given as the parameter, since dates that pass through
// local time could shift on their way to the file and back.
class SaveFileInZone : public SaveFile, public testing::WithParamInterface<const char*> {
protected:
    // Keeps the zone that was set before, if there was one, then switches. The tzset call makes
    // the C library take up the new TZ.
    SaveFileInZone() {
        if (const char* zone = std::getenv("TZ")) _zoneBefore = zone;
        setenv("TZ", GetParam(), 1);
        tzset();
    }

    ~SaveFileInZone() override {
        // An empty optional means that TZ was not set at all, which is not the same as set to
        // nothing, so it is unset again.
        _zoneBefore ? setenv("TZ", _zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _zoneBefore;
};

TEST_P(SaveFileInZone, EveryKindOfPayloadSurvivesAKill) {
    // One list of fields and values serves both passes: the first call stores each value, the
    // second compares it with what was loaded. A value added here is thus written and checked.
    const auto forEachValue = [this](const auto& visit) {
        Data& data = *Run.Data;
        visit(data.Sound, false);
        visit(data.HateAdsCounter, INT32_MIN);
        visit(data.Crystals, INT64_MIN);
        visit(data.Money, 1.2345678901234567e33);
        visit(data.SafeMoney, HUGE_VAL);
        visit(data.TotalReceivedMoney, -HUGE_VAL);
        // NaN differs from itself under ==, so the check below goes through IsSamePayload.
        visit(data.StockTime, std::nan(""));
        visit(data.DoubleProfitRemainTime, 0.1F);
        visit(data.SafeBoostTime, Now);
        visit(data.EventStartTimer, Now.AddHours(1));
        visit(data.SafeMoneyTime, DateTime::Min());
        visit(data.AdOffOfferEndTime, DateTime::Max());
        visit(data.SafeWithoutInet, TimeSpan{-123'456'789'012'345'678});
        // Quotes, a semicolon and an SQL comment sign would break a statement that had the text
        // pasted into it; the Cyrillic letters take two bytes each in UTF-8.
        visit(data.UniqueID, "Пелкин \"'; --");
        visit(data.PayoutOfferwallLastOfferwallPlacement, OfferwallType::AddCrystals);
        // An empty string between others, a character beyond 16 bits, a letter with a separate
        // accent and the last code point of the basic plane must all come back as they were.
        visit(data.TutorialLocoKeys, std::vector<std::string>{"swipe", "", "\U0001F426e\u0301\uFFFF"});
        visit(data.EventActiveLastScene, std::vector{3, 0, -1});
        visit(data.EventsShowedPrestigeDiscounts, std::vector{true, false});
        visit(data.OfferwallSavedAnalytics, std::vector<OfferwallAnalyticInfo>{{"Shop", "Wall", 12}, {}});
        // The keys are out of alphabetical order on purpose: z.pack must still come before a.pack
        // after loading.
        visit(data.ItemsCost, OrderedMap<std::string, std::string>{{"z.pack", "0,99 €"}, {"a.pack", ""}});
        visit(data.Discount,
              DiscountInfo{{Now, DiscountType::X3}, {Now.AddHours(1), DiscountType::Prestige}});
    };
    Start();
    forEachValue([](auto& saved, const auto& value) { saved.SetValue(value); });
    Run.Data->ListViewPositions.Set(ItemInfoTypes::Shop, 0.3F);
    // UINT32_MAX does not fit a signed 32-bit number, so a reader that went through int would lose
    // it.
    Run.Data->PlayEventSceneReplays.Set(11, {0, UINT32_MAX});
    Run.Data->Achievements.Set(AchievementType::gold_1m, true);
    // Nothing that the game writes is taken for damage, during play or at the next start.
    Run.Data->Db()->KeepGoodCopy(CheckStoredKind);
    Disk->Commit();

    // Started again without a Quit, so what comes back is what the commit had put on the disk.
    ASSERT_EQ(Start(), SaveOutcome::Fine);

    // The template parameter takes the field's own stored type, so a literal of another type is
    // compared as that type.
    forEachValue([]<class T>(const DbValue<T>& saved, const auto& value) {
        EXPECT_TRUE(IsSamePayload<T>(saved.Value(), value)) << saved.Key();
    });
    EXPECT_EQ(Run.Data->ListViewPositions[ItemInfoTypes::Shop], 0.3F);
    EXPECT_THAT(Run.Data->PlayEventSceneReplays[11], ElementsAre(0, UINT32_MAX));
    EXPECT_TRUE(Run.Data->Achievements.Is(AchievementType::gold_1m));
    EXPECT_EQ(Failures, 0);
}

// The first zone has no daylight saving. The second is five hours behind UTC and changes its
// clocks on the second Sunday of March and the first Sunday of November, so it has an hour that
// occurs twice.
INSTANTIATE_TEST_SUITE_P(Zones, SaveFileInZone, testing::Values("UTC0", "EST5EDT,M3.2.0,M11.1.0"));

TEST_F(SaveFile, TheWritesOfAFrameAreSavedTogetherOrNotAtAll) {
    Start();
    // The trigger is stored in the database file, so it outlives this short connection and meets
    // the game's own writes. RAISE(FAIL) stops the statement but leaves earlier changes of the
    // transaction standing; the writer itself has to roll them back.
    SqliteConnection(Path).Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON documents WHEN new.collection = 'ints' "
        "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    // Money is not among the ints and passes the trigger, while Crystals is refused. A commit that
    // kept what had worked would leave Money at 20.
    Money().SetValue(20);
    Run.Data->Crystals.SetValue(5);
    Disk->Commit();
    EXPECT_EQ(Failures, 1);

    Start();
    EXPECT_EQ(Money().Value(), 0);
}

TEST_F(SaveFile, AFailedCommitIsLoggedOnceAndMadeUpFor) {
    Start();
    // One commit more than the pause between retries, so that at least one of them really tries to
    // write again.
    const auto runFrames = [this] {
        for (int frame = 0; frame <= SqliteDatabase::CommitsBetweenRetries; ++frame) Disk->Commit();
    };
    {
        // BEGIN IMMEDIATE takes the write lock. Closing the connection at the end of this block
        // rolls its transaction back and frees the lock for the frames that follow.
        SqliteConnection intruder(Path);
        intruder.Run("BEGIN IMMEDIATE");
        Money().SetValue(20);
        runFrames();
        runFrames();
    }
    runFrames();
    // Two rounds of frames failed under the lock, yet one failure is logged.
    EXPECT_EQ(Failures, 1);

    Start();
    EXPECT_EQ(Money().Value(), 20);
}

TEST_F(SaveFile, ADamagedSaveIsKeptAsItWasAndTheCopyTakesItsPlace) {
    // The offset at which the second page starts with SQLite's usual page size. Cutting the file
    // at 4096 + 100 bytes therefore leaves a torn second page behind a whole first one.
    constexpr int SecondPage = 4096;
    // The first cases break the file or its table; the later ones leave a sound database with a
    // row whose body does not suit its kind. Session number 4294967296, for instance, is 2 to the
    // power of 32, one more than an unsigned 32-bit number can hold.
    const std::pair<const char*, Action> damages[] = {
        {"header", [&] { Overwrite(Path); }},
        {"page", [&] { Overwrite(Path, SecondPage); }},
        {"cut short", [&] { fs::resize_file(Path, SecondPage + 100); }},
        {"cut to nothing", [&] { fs::resize_file(Path, 0); }},
        {"other tables", [&] { SqliteConnection(Path).Run("ALTER TABLE documents RENAME TO recipes"); }},
        {"value", [&] { Plant("ints", "Crystals", R"("many")"); }},
        {"flag", [&] { Plant("achievements", "gold_1m", "7"); }},
        {"revenue", [&] { Plant("doubles", "ses_rev swipe x1", "true"); }},
        {"session", [&] { Plant("date", "loco_stamp", "7"); }},
        {"session number", [&] { Plant("ints", "sessionId", "4294967296"); }},
        {"no sound setting", [&] { PlantDocument("bools", "sound", R"({"_id":"sound"})"); }},
        {"no counter", [&] { PlantDocument("ints", "HateAdsCounter", R"({"_id":"HateAdsCounter"})"); }},
        {"discount", [&] { Plant("discounts", "next", R"({"Prestige":{"Type":"X4"}})"); }},
        {"list", [&] { Plant("lists", "next", R"([1,"two"])"); }},
        {"map", [&] { Plant("dbDictionary", "next", R"({"Pu":"many"})"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        PlayTwice();
        damage();
        // Read before the start, which moves the file away, so that the one set aside can be
        // compared byte for byte.
        const std::string damaged = Content(Path);

        EXPECT_EQ(Start(), SaveOutcome::Restored);

        // The copy is one run behind: the damaged save had reached 200.
        EXPECT_EQ(Money().Value(), 100);
        EXPECT_TRUE(Content(Aside) == damaged);
        // The next case expects its save under the same name aside, so the name must be free
        // again. The logs may not exist, and removing a missing file is no error.
        EXPECT_TRUE(fs::remove(Aside));
        for (const char* log : {"-wal", "-shm"}) fs::remove(Aside + log);
        Quit();
        // A restore must not use up the way back: after the restored run there is a copy again for
        // the next damage.
        EXPECT_TRUE(fs::exists(SqliteDatabase::GoodCopyPath(Path)));
    }
}

// Data of an unknown collection does not cost the player the save. The start is Fine and keeps 200
// instead of going back to the copy's 100, but one failure is logged.
TEST_F(SaveFile, ACollectionOfNoKnownKindIsNoDamage) {
    PlayTwice();
    Plant("recipes", "soup", "5");

    EXPECT_EQ(Start(), SaveOutcome::Fine);

    EXPECT_EQ(Money().Value(), 200);
    EXPECT_EQ(Failures, 1);
}

TEST_F(SaveFile, TheLogOfADamagedSaveGoesAsideWithIt) {
    PlayTwice();
    Start();
    // Committed but followed by no Quit, so the bad row sits in the write-ahead log beside the
    // save.
    Run.Data->Db()->Upsert("ints", "Crystals", "garbage");
    Disk->Commit();

    EXPECT_EQ(Start(), SaveOutcome::Restored);

    // This run took its copy as it opened, before the bad row was written, so the copy already
    // holds 200.
    EXPECT_EQ(Money().Value(), 200);
    // The row can be found under the new name if the log was moved along with the save; a save
    // moved alone would show the older value.
    EXPECT_EQ(SqliteDatabase(Aside).Find("ints", "Crystals"), "garbage");
}

TEST_F(SaveFile, ACopyThatDoesNotLoadIsKeptButNeitherRestoredNorToldOf) {
    const std::string copy = SqliteDatabase::GoodCopyPath(Path);
    const auto toBoth = [&](void (*damage)(const std::string& file)) {
        // The pointer is captured by value because the parameter is gone once toBoth returns; the
        // path of the copy outlives the call and may be held by reference.
        return [&, damage] {
            damage(Path);
            damage(copy);
        };
    };
    const struct {
        const char* Name;
        Action Damage;
        bool SaveSetAside;
    } damages[] = {
        {"both cut to nothing", toBoth([](const std::string& file) { fs::resize_file(file, 0); }), true},
        {"both random bytes", toBoth([](const std::string& file) {
             std::ofstream(file, std::ios::trunc) << std::string(3000, '\x9c');
         }),
         true},
        {"both overwritten", toBoth([](const std::string& file) { Overwrite(file); }), true},
        {"the copy loads only in part",
         [&] {
             // The copy stays a readable database with one row that does not load. A copy is taken
             // whole or not at all, so this one must not be restored either.
             Overwrite(Path);
             SqliteConnection(copy).Run(
                 R"(INSERT INTO documents VALUES('lists', 'DeliveredOrders', '{"_id":"x","Value":[1]}'))");
         },
         true},
        {"the save gone, the copy empty",
         [&] {
             // With no save left there is nothing to set aside but the copy, hence the false
             // below.
             for (const char* log : {"", "-wal", "-shm"}) fs::remove(Path + log);
             SqliteConnection(copy).Run("DELETE FROM documents");
         },
         false},
    };
    for (const auto& [name, damage, saveSetAside] : damages) {
        SCOPED_TRACE(name);
        EmptyTheFolder();
        PlayTwice();
        // The last run's Disk goes before the damage, so that the run has no hand in the files
        // once they are spoilt.
        Disk.reset();
        damage();
        const std::string copied = Content(copy);

        EXPECT_EQ(Start(), SaveOutcome::StartedAnew);

        EXPECT_EQ(Money().Value(), 0);
        // The copy is kept under a stamped name of its own with its bytes unchanged, even though
        // it was of no use.
        EXPECT_TRUE(Content(copy + ".damaged-20261101-053000") == copied);
        EXPECT_EQ(fs::exists(Aside), saveSetAside);
        Money().Add(5);
        Quit();
        // Taken after the new game has quit. A further start and quit must add nothing, or every
        // later run would set the same trouble aside again.
        const std::vector<std::string> aside = FilesSetAside();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 5);
        Quit();
        EXPECT_EQ(FilesSetAside(), aside);
    }
}

TEST_F(SaveFile, ALockedSaveIsLeftAloneEvenByAWipe) {
    // A game that cannot get at its save still runs, but neither its commit nor its wipe may reach
    // the files: Money stays 200 at the end and not 1 or 0.
    const auto playWithoutSaving = [this] {
        EXPECT_EQ(Start(), SaveOutcome::Unavailable);
        Money().SetValue(1);
        Disk->Commit();
        Run.Data->Db()->Wipe(false);
    };
    PlayTwice();
    {
        // The other game holds the save for as long as this object lives, which is until the block
        // ends.
        const SqliteDatabase otherGame(Path);
        playWithoutSaving();
    }
    {
        SqliteConnection otherProgram(Path);
        // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read. The exclusive
        // locking mode shuts readers out too.
        otherProgram.Run("PRAGMA locking_mode = EXCLUSIVE");
        otherProgram.Run("BEGIN EXCLUSIVE");
        playWithoutSaving();
    }
    EXPECT_THAT(FilesSetAside(), IsEmpty());
    EXPECT_TRUE(fs::exists(SqliteDatabase::GoodCopyPath(Path)));
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(SaveFile, AForbiddenSaveIsNotDamaged) {
    constexpr uid_t Nobody = 65534;
    const uid_t user = geteuid();
    PlayTwice();
    // The folder and the lock file are opened to everyone, so that the user taken on below is
    // stopped by the save's own rights and by nothing around it.
    fs::permissions(Folder, fs::perms::all);
    fs::permissions(Path + ".lock", fs::perms::all);
    // First a save that cannot be read, then one that can be read but not written. The read right
    // is given to the owner and to others because the test may run as either.
    for (const fs::perms rights : {fs::perms::none, fs::perms::owner_read | fs::perms::others_read}) {
        fs::permissions(Path, rights);
        // Permissions do not bind the superuser.
        if (user == 0 && seteuid(Nobody) != 0) GTEST_SKIP() << "Cannot act as an ordinary user";
        EXPECT_EQ(Start(), SaveOutcome::Unavailable);
        // Asserted, since the rest of the test, the next change of rights included, needs the
        // first user back.
        ASSERT_EQ(seteuid(user), 0);
    }
    EXPECT_THAT(FilesSetAside(), IsEmpty());
}

TEST_F(SaveFile, ASaveThatRefusesToBeErasedKeepsItsCopyForLaterDamage) {
    PlayTwice();
    Start();
    SqliteConnection(Path).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // The trigger aborts the delete, so the wipe reports failure. It must then leave the copy
    // alone, because the save still holds progress that the copy protects.
    EXPECT_FALSE(Run.Data->Db()->Wipe(false));
    Overwrite(Path);
    EXPECT_EQ(Start(), SaveOutcome::Restored);
    // The copy that the refused run made as it opened.
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(SaveFile, NothingBringsWipedProgressBack) {
    PlayTwice();
    Start();
    Run.Data->Crystals.SetValue(5);
    Run.Data->Db()->Wipe(false);
    // Writes the old Money that is still in memory, as a late frame after the wipe would.
    Money().ForceSetSave();
    Disk->Commit();

    // Opened again on the same Disk, with no kill in between, so anything still waiting to be
    // written there would show up in the new run.
    Run = OpenSave(*Disk, Path, GameData, Now);

    EXPECT_EQ(Run.Outcome, SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 0);
    EXPECT_EQ(Run.Data->Crystals.Value(), 0);
    Quit();
    Overwrite(Path);
    // If a copy of the old progress had outlived the wipe, this damage would bring it back and the
    // outcome would be Restored.
    EXPECT_EQ(Start(), SaveOutcome::StartedAnew);
}

TEST_F(SaveFile, AKillAtAnyMomentOfARestoreEndsInTheCopyAndTheNotice) {
    const std::string mark = SqliteStorage::RestoreMarkPath(Path);
    const std::string copy = SqliteDatabase::GoodCopyPath(Path);
    const auto rename = [](const std::string& from, const std::string& to) { fs::rename(from, to); };
    // Each leaves the files as a kill at that moment does; the logs hold the damage. A save found missing,
    // as a kill between the two renames of an older game left it, is told of as missing.
    struct Moment {
        const char* Name;
        SaveOutcome Told;
        Action Kill;
    };
    // The marked cases up to the copy follow a restore step by step: write the mark, rename the
    // save, then its logs, then put the copy in place. The mark holds the name aside and, on a
    // second line, whether there was a file to move; with "none" the player is told of a missing
    // save instead.
    const Moment moments[] = {
        {"marked", SaveOutcome::Restored, [&] { WriteFileAtomically(mark, Aside + "\nfile"); }},
        {"save renamed", SaveOutcome::Restored,
         [&] {
             WriteFileAtomically(mark, Aside + "\nfile");
             rename(Path, Aside);
         }},
        {"log renamed", SaveOutcome::Restored,
         [&] {
             WriteFileAtomically(mark, Aside + "\nfile");
             rename(Path, Aside);
             rename(Path + "-wal", Aside + "-wal");
         }},
        {"copy in place", SaveOutcome::Restored,
         [&] {
             WriteFileAtomically(mark, Aside + "\nfile");
             for (const char* suffix : {"", "-wal", "-shm"}) rename(Path + suffix, Aside + suffix);
             rename(copy, Path);
         }},
        // Where a file system renames only by a link and an unlink.
        {"copy linked in place", SaveOutcome::Restored,
         [&] {
             WriteFileAtomically(mark, Aside + "\nfile");
             for (const char* suffix : {"", "-wal", "-shm"}) rename(Path + suffix, Aside + suffix);
             fs::create_hard_link(copy, Path);
         }},
        {"save gone, unmarked", SaveOutcome::Recovered,
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) rename(Path + suffix, Aside + suffix);
         }},
        {"save gone, marked", SaveOutcome::Recovered,
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) rename(Path + suffix, Aside + suffix);
             WriteFileAtomically(mark, Aside + "-2\nnone");
         }},
    };
    for (const auto& [name, told, kill] : moments) {
        SCOPED_TRACE(name);
        PlayTwice();
        Start();
        Run.Data->Db()->Upsert("ints", "Crystals", "garbage");
        Disk->Commit();
        Kill();
        // Checked because several cases rename the log, and the damage is in it.
        ASSERT_TRUE(fs::exists(Path + "-wal"));
        kill();

        EXPECT_EQ(Start(), told);

        // The copy that the damaged run took as it opened.
        EXPECT_EQ(Money().Value(), 200);
        EXPECT_EQ(Run.Data->Crystals.Value(), 0);
        EXPECT_EQ(SqliteDatabase(Aside).Find("ints", "Crystals"), "garbage");
        // A mark left behind would make the next start take the finished restore for a broken one.
        EXPECT_FALSE(fs::exists(mark));
        // A new game would have taken the copy's place.
        Money().SetValue(300);
        Quit();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 300);
        Quit();
        // Frees the names aside, which the next case uses again.
        for (const std::string& file : Files()) {
            if (file.starts_with("data.db.damaged")) fs::remove(Folder + "/" + file);
        }
    }
}

TEST_F(SaveFile, TheCopyFollowsPlayButNeverTakesInDamage) {
    // Reads the copy through a connection of its own, so it shows what is in the file and not what
    // the game holds in memory.
    const auto copied = [this] {
        return SqliteConnection(SqliteDatabase::GoodCopyPath(Path))
            .Run("SELECT body FROM documents WHERE id = 'money'")
            .at(0)
            .at(0);
    };
    // The copy is written meanwhile, while the frames go on, for as long as a busy disk takes.
    const auto commitUntil = [this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Disk->Commit();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    PlayTwice();
    Start();
    Money().SetValue(300);
    Run.Data->Db()->KeepGoodCopy(CheckStoredKind);
    commitUntil([&] { return copied().find("300") != std::string::npos; });
    EXPECT_THAT(copied(), HasSubstr("300"));

    // Written after the request, in the same frame, and caught all the same.
    Money().SetValue(400);
    Money().ForceSetSave();
    Run.Data->Db()->KeepGoodCopy(CheckStoredKind);
    // A sound row without a Value is damage, as in the table of damages above. It goes into the
    // same commit as the 400.
    Run.Data->Db()->Upsert("bools", "sound", R"({"_id":"sound"})");
    commitUntil([&] { return Failures > 0; });
    EXPECT_EQ(Failures, 1);
    Overwrite(Path);

    EXPECT_EQ(Start(), SaveOutcome::Restored);

    // The request that met the damage is dropped whole: the 400 was sound but must not be copied
    // with it, so the earlier copy with 300 stays.
    EXPECT_EQ(Money().Value(), 300);
    EXPECT_TRUE(Run.Data->Sound.Value());
}

TEST_F(SaveFile, AKillInAWipeFinishesItAtTheNextStartAndLeavesNothingOfTheSave) {
    const std::string mark = SqliteDatabase::WipeMarkPath(Path);
    const std::string secret = "Пелкин 7f3a9c";
    const struct {
        const char* Name;
        bool Forget;
        /// Leaves what a kill leaves at the moment.
        Action Kill;
    } moments[] = {
        {"marked", false, [&] { WriteFileAtomically(mark, "erase"); }},
        {"marked to forget", true, [&] { WriteFileAtomically(mark, "forget"); }},
        {"erased, copy left", true,
         [&] {
             WriteFileAtomically(mark, "forget");
             SqliteConnection(Path).Run("DELETE FROM documents");
         }},
    };
    for (const auto& [name, forget, kill] : moments) {
        SCOPED_TRACE(name);
        PlayTwice();
        Start();
        // A Quit and one more start follow, so that the copy taken at that open holds the secret
        // as well as the save.
        Run.Data->UniqueID.SetValue(secret);
        Quit();
        Start();
        Quit();
        kill();

        Disk.emplace();
        Run = OpenSave(*Disk, Path, GameData, Now);

        EXPECT_EQ(Run.Outcome, SaveOutcome::Fine);
        EXPECT_EQ(Run.ForgetThePlayer, forget);
        EXPECT_EQ(Money().Value(), 0);
        // With "forget" the mark stays until EndWipe, so a kill before the player is forgotten
        // leads to the same request at the next start.
        EXPECT_EQ(fs::exists(mark), forget);
        if (forget) Disk->EndWipe(Path);
        Money().SetValue(5);
        Quit();
        EXPECT_THAT(Files(), ElementsAre("data.db"));
        // Searched as raw bytes, because SQLite can leave the content of deleted rows in free
        // pages where no query finds it.
        for (const std::string& file : Files())
            EXPECT_THAT(Content(Folder + "/" + file), Not(HasSubstr(secret)));
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_FALSE(Run.ForgetThePlayer);
        EXPECT_EQ(Money().Value(), 5);
        Quit();
    }
}

TEST_F(SaveFile, ACopyThatAnOlderWipeSetAsideGoesBackOrGoes) {
    const std::string copy = SqliteDatabase::GoodCopyPath(Path);
    const std::string secret = "Пелкин 7f3a9c";
    const struct {
        const char* Name;
        bool Deleted;
        double Money;
    } moments[] = {
        {"killed before the delete", false, 200},
        {"killed after the delete", true, 0},
    };
    for (const auto& [name, deleted, money] : moments) {
        SCOPED_TRACE(name);
        // The run before may still be writing its copy.
        EmptyTheFolder();
        PlayTwice();
        Start();
        Run.Data->UniqueID.SetValue(secret);
        Quit();
        // The copy taken at this open holds the secret too.
        Start();
        Quit();
        Disk.reset();
        // What such a kill left: the copy under its old name, and the save as the delete found it.
        fs::rename(copy, copy + ".aside");
        // An emptied save shows that the delete went through, so the copy has to go. If the rows
        // are still there, the copy returns to its own name.
        if (deleted) SqliteConnection(Path).Run("DELETE FROM documents");

        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), money);
        Quit();
        Disk.reset();
        EXPECT_FALSE(fs::exists(copy + ".aside"));
        if (deleted) {
            for (const std::string& file : Files())
                EXPECT_THAT(Content(Folder + "/" + file), Not(HasSubstr(secret)));
        } else {
            // Still the way back from damage.
            Overwrite(Path);
            EXPECT_EQ(Start(), SaveOutcome::Restored);
            EXPECT_EQ(Money().Value(), 200);
        }
    }
}

TEST_F(SaveFile, AWipeForgetsThePlayerOnlyOnceTheSaveIsErased) {
    PlayTwice();
    Start();
    ASSERT_TRUE(Run.Data->Db()->Wipe(true));
    // The mark outlasts a wipe that worked, as it carries the request to the next start.
    EXPECT_TRUE(fs::exists(SqliteDatabase::WipeMarkPath(Path)));
    EXPECT_THAT(Files(), Not(Contains("data.db.last-good")));
    Disk.emplace();
    Run = OpenSave(*Disk, Path, GameData, Now);
    EXPECT_TRUE(Run.ForgetThePlayer);
    Disk->EndWipe(Path);
    Money().SetValue(1);
    Disk->Commit();

    SqliteConnection(Path).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // This time the delete is refused. Forgetting the player while the progress stays would split
    // the two, so neither the report nor the mark may remain.
    EXPECT_FALSE(Run.Data->Db()->Wipe(true));
    EXPECT_FALSE(Start() == SaveOutcome::Fine && Run.ForgetThePlayer);
    EXPECT_FALSE(fs::exists(SqliteDatabase::WipeMarkPath(Path)));
}

}  // namespace
}  // namespace vellmora
