/*
 * Damages, removes, wipes and interrupts a save on the disk, then starts the game again and checks
 * the outcome told, the money and the files left. Money shows which file was read: PlayTwice
 * leaves 200 in the save and 100 in its last good copy, and a further start copies the 200. The
 * fixture adds kills to SaveFile's Start, Quit and Kill by throwing from the watcher of file
 * steps, and tests repeat a scenario with a later kill until no step is left to kill at. The copy
 * is written on a thread of its own, so tests let go of the storage before they look at it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "desktop/storage/FileLock.h"
#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SaveFile.h"
#include "desktop/storage/SaveMarks.h"
#include "desktop/storage/SqliteConnection.h"
#include "platform/base/Files.h"

namespace vellmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Thrown at a step of the save's files, where it leaves them as a kill there would.
struct Killed {};

/// Watches the steps taken on this thread, the game's own, and not those of the copy's thread.
class Rescue : public SaveFile {
protected:
    ~Rescue() override {
        // The copy's thread reads the watcher too.
        Kill();
        // The watcher holds this fixture's address and reads its fields, so it is cleared here,
        // before they are destroyed; the base destructor would be too late.
        FileSteps::Watch({});
    }

    /// Kills the run before the step numbered `kill`, and checks at every step that no second copy of the
    /// game could take the save. False once `act` has no such step; the run then goes on.
    bool KillsAtStep(int kill, const Action& act) {
        // Counting starts anew for each call, so the same scenario can be run with kill at 0, 1, 2
        // and so on.
        _step = 0;
        _kill = kill;
        _game = std::this_thread::get_id();
        FileSteps::Watch([this](std::string_view name, const std::string& path) {
            // A wait for the copy changes no file, and may be taken by a destructor, which must not throw.
            if (std::this_thread::get_id() != _game || name == "wait") return;
            // The run under test holds the lock, so a second attempt to take it has to throw at
            // each step counted.
            EXPECT_THROW(FileLock(Path + ".lock"), SaveUnavailable) << "unlocked at " << name << " " << path;
            // The throw comes before the step is done: with kill at 2, steps 0 and 1 are finished
            // and step 2 is not begun. The count moves on even as it throws, so the steps of the
            // cleanup and of the next start do not throw again, though they are still checked for
            // the lock.
            if (_step++ == _kill) throw Killed{};
        });
        try {
            act();
        } catch (const Killed&) {
            // Lets go of the storage that the exception left open, and so of its lock, which the
            // next start needs.
            Kill();
            return true;
        }
        // Another thread may be reading the watcher; none but this one can match it.
        _game = std::thread::id();
        return false;
    }

    /// A fresh folder.
    void Clear() { EmptyTheFolder(); }

    // Reads the copy directly, without opening it as a game. A body with "Value":100 gives 100,
    // and a copy without the money document gives -1, which no test here sets as money.
    double CopiedMoney() const {
        const auto rows = SqliteConnection(SqliteDatabase::GoodCopyPath(Path))
                              .Run("SELECT body FROM documents WHERE id = 'money'");
        return rows.empty() ? -1 : nlohmann::json::parse(rows.at(0).at(0)).at("Value").get<double>();
    }

private:
    // Atomic because the copy's thread compares it in the watcher while the test may change it.
    // The two counters below need no such care: they are reached only after that comparison, on
    // the game's thread.
    std::atomic<std::thread::id> _game;
    int _step = 0;
    int _kill = 0;
};

TEST_F(Rescue, ASaveThatLoadsOnlyInPartIsNeverCopiedAndTheCopyTakesItsPlace) {
    // Each passes the check of its collection's kinds, and fails the value that reads it.
    const struct {
        const char* Collection;
        const char* Id;
        const char* Payload;
    } odd[] = {
        {"lists", "DeliveredOrders", "[1]"},
        {"lists", "TutorialLocoKeys", "[true]"},
        {"lists", "EventActiveLastSceneVer4", R"(["one"])"},
        {"lists", "EventsShowedPrestigeDiscountsVer4", "[1]"},
        {"lists", "OfferwallSavedAnalytics", "[1]"},
        {"dbDictionary", "listViewPositions", R"({"Banana":1})"},
        {"dbDictionary", "PlayEventStartCountVer4", R"({"x":1})"},
        {"dbDictionary", "DiscountsCount", R"({"X3":-1})"},
        {"dbDictionary", "PlayEventReplaysVer4", R"({"1":[-1]})"},
    };
    for (const auto& [collection, id, payload] : odd) {
        SCOPED_TRACE(id);
        Clear();
        PlayTwice();
        // The storage is let go first, since Plant opens the same save by itself.
        Disk.reset();
        Plant(collection, id, payload);

        // The planted value is sound JSON in a sound database, so only loading the game's data can
        // find it wrong. The save with 200 is then set aside and the copy with 100 takes its
        // place.
        EXPECT_EQ(Start(), SaveOutcome::Restored);

        EXPECT_EQ(Money().Value(), 100);
        Quit();
        Disk.reset();
        // A value of 200 here would mean that the save that loaded only in part had been copied
        // over the good copy.
        EXPECT_EQ(CopiedMoney(), 100);
        EXPECT_TRUE(fs::exists(Aside));
        const std::vector<std::string> aside = FilesSetAside();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        Quit();
        // The second start finds a sound save, so it sets nothing more aside.
        EXPECT_EQ(FilesSetAside(), aside);
    }
}

TEST_F(Rescue, AMarkIsFollowedOnlyWhenWholeAndNeverOutOfTheFolder) {
    const std::string mark = SqliteStorage::RestoreMarkPath(Path);
    const std::string outside = Folder + "/outside";
    const std::string stamped = Path + ".damaged-20261101-053000";
    // A whole mark is the path of the file set aside, a newline and "file" or "none", as the next
    // test writes it. Each text here breaks that in one way: no path, a path that leads elsewhere,
    // something after the last word, another word, a number of 0, or too great a length. The stamp
    // 2026110-0530000 is as long as 20261101-053000, but has its dash one place early.
    const std::string marks[] = {
        "",
        "\n",
        "\nfile",
        "../outside/x\nfile",
        Folder + "/outside/data.db.damaged-20261101-053000\nfile",
        "/" + stamped + "\nfile",
        stamped + "\nfile\n",
        stamped + "\nmaybe",
        stamped + "-0\nfile",
        stamped + "-2/../../x\nfile",
        Path + ".damaged-2026110-0530000\nnone",
        std::string(5000, 'x'),
        stamped + std::string(5000, '1') + "\nfile",
    };
    // The working folder belongs to the whole process, and Clear removes the one that the loop
    // moves into, so each pass goes back before the next begins.
    const fs::path before = fs::current_path();
    for (const std::string& text : marks) {
        SCOPED_TRACE(text.substr(0, 100));
        Clear();
        fs::create_directory(outside);
        fs::create_directory(Folder + "/work");
        // A mark of a relative path reads from where the game was started.
        fs::current_path(Folder + "/work");
        PlayTwice();
        // The latest progress is in the log alone.
        Start();
        Money().SetValue(300);
        Disk->Commit();
        // A kill and not Quit, since closing the save would move the log's changes into the main
        // file.
        Kill();
        ASSERT_TRUE(WriteFileAtomically(mark, text));
        Logged.clear();

        EXPECT_EQ(Start(), SaveOutcome::Fine);

        // Anything less than 300 would mean that the copy was put in place or that the log was
        // lost.
        EXPECT_EQ(Money().Value(), 300);
        EXPECT_THAT(Logged, Contains(HasSubstr("is not one that the game writes")));
        EXPECT_FALSE(fs::exists(mark));
        EXPECT_THAT(FilesSetAside(), IsEmpty());
        // Nothing was made in the folder a mark points to, nor in the one the game was started
        // from.
        EXPECT_TRUE(fs::is_empty(outside) && fs::is_empty(Folder + "/work"));
        Quit();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 300);
        fs::current_path(before);
    }
    // A mark not whole beside a damaged save: the save is set aside all the same.
    Clear();
    PlayTwice();
    Overwrite(Path);
    ASSERT_TRUE(WriteFileAtomically(mark, ""));
    // Only PlayTwice ran since Clear, so the copy restored holds 100 and not 200.
    EXPECT_EQ(Start(), SaveOutcome::Restored);
    EXPECT_EQ(Money().Value(), 100);
}

TEST_F(Rescue, AMarkNeverPutsTheCopyOverASaveThatItDidNotSetAside) {
    const std::string mark = SqliteStorage::RestoreMarkPath(Path);
    const struct {
        const char* Name;
        /// Leaves the mark, and what stands beside it.
        Action Leave;
    } marks[] = {
        {"found no file", [&] { WriteFileAtomically(mark, Aside + "\nnone"); }},
        {"found a file, its place aside taken",
         [&] {
             // This mark says that the save was to go to Aside, but another file is there and the
             // save has not moved. Following it would put the copy over the latest progress.
             WriteFileAtomically(mark, Aside + "\nfile");
             WriteFileAtomically(Aside, "kept");
         }},
    };
    for (const auto& [name, leave] : marks) {
        SCOPED_TRACE(name);
        Clear();
        PlayTwice();
        // The latest progress is in the log alone.
        Start();
        Money().SetValue(300);
        Disk->Commit();
        Kill();
        leave();
        // Listed after the mark is left, so the planted file counts among those that must stay as
        // they are.
        const std::vector<std::string> aside = FilesSetAside();
        Logged.clear();

        EXPECT_EQ(Start(), SaveOutcome::Fine);

        EXPECT_EQ(Money().Value(), 300);
        EXPECT_THAT(Logged, Contains(HasSubstr("that it did not set aside")));
        EXPECT_FALSE(fs::exists(mark));
        EXPECT_EQ(FilesSetAside(), aside);
        Quit();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 300);
    }
}

TEST_F(Rescue, OnlyAFileIsAMarkAndAnythingElseInItsPlaceIsLeftAlone) {
    // Stands beside the test's folder and not in it, so Clear does not remove it: the loop and the
    // end of the test do.
    const std::string outside = Folder + "-outside";
    const std::string wipeMark = SqliteDatabase::WipeMarkPath(Path);
    const std::string restoreMark = SqliteStorage::RestoreMarkPath(Path);
    const std::string copyAside = SqliteDatabase::GoodCopyPath(Path) + ".damaged-20261101-053000";
    // The text behind the link is a whole mark, so a start that read through the link would erase
    // or restore.
    const auto link = [&](const std::string& place, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomically(outside, text));
        fs::create_symlink(outside, place);
    };
    const Action damaged = [&] { Overwrite(Path); };
    const Action bothDamaged = [&] {
        Overwrite(Path);
        Overwrite(SqliteDatabase::GoodCopyPath(Path));
    };
    const Action gone = [&] {
        // In SQLite's write-ahead mode the newest commits may be in the -wal file alone, so a save
        // counts as gone only with all three files.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Path + suffix);
    };
    const struct {
        const char* Name;
        std::string Place;
        Action Leave;
        Action Damage;
        SaveOutcome Told;
    } strangers[] = {
        {"a folder for the wipe's, beside a damaged save", wipeMark, [&] { fs::create_directory(wipeMark); },
         damaged, SaveOutcome::Restored},
        {"a folder for the wipe's, beside a damaged save and copy", wipeMark,
         [&] { fs::create_directory(wipeMark); }, bothDamaged, SaveOutcome::StartedAnew},
        {"a folder for the wipe's, beside a copy alone", wipeMark, [&] { fs::create_directory(wipeMark); },
         gone, SaveOutcome::Recovered},
        {"a folder for the restore's, beside a damaged save", restoreMark,
         [&] { fs::create_directory(restoreMark); }, damaged, SaveOutcome::Restored},
        {"a folder for the restore's, beside a sound save", restoreMark,
         [&] { fs::create_directory(restoreMark); }, [] {}, SaveOutcome::Fine},
        {"a link to an erase", wipeMark, [&] { link(wipeMark, "erase"); }, [] {}, SaveOutcome::Fine},
        {"a link to a restore", restoreMark, [&] { link(restoreMark, Aside + "\nfile"); }, [] {},
         SaveOutcome::Fine},
    };
    for (const auto& [name, place, leave, damage, told] : strangers) {
        SCOPED_TRACE(name);
        Clear();
        fs::remove(outside);
        PlayTwice();
        // This third start opens the save at 200 and copies it so, which is why a restore below
        // gives 200 and not the 100 of PlayTwice.
        Start();
        Money().SetValue(300);
        Disk->Commit();
        Kill();
        damage();
        leave();
        // symlink_status does not follow a link, so the type is that of the stranger itself and
        // shows later whether it was replaced.
        const fs::file_type type = fs::symlink_status(place).type();
        // Or the copy that the last run took as it opened.
        const double money = told == SaveOutcome::Fine ? 300 : told == SaveOutcome::StartedAnew ? 0 : 200;
        Logged.clear();

        EXPECT_EQ(Start(), told);

        EXPECT_EQ(Money().Value(), money);
        EXPECT_THAT(Logged, Contains(HasSubstr(place + " is not a file")));
        // A save is set aside only where a damaged one was found; one that was gone leaves nothing
        // to keep.
        EXPECT_EQ(fs::exists(Aside), told == SaveOutcome::Restored || told == SaveOutcome::StartedAnew);
        EXPECT_EQ(fs::exists(copyAside), told == SaveOutcome::StartedAnew);
        // The run is saved.
        Money().Add(1);
        Quit();
        EXPECT_EQ(fs::symlink_status(place).type(), type);
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), money + 1);
        Quit();
        EXPECT_EQ(fs::symlink_status(place).type(), type);
    }
    fs::remove(outside);
}

TEST_F(Rescue, AWipeMarkNotWholeStillErasesAndIsLogged) {
    PlayTwice();
    Disk.reset();
    // This is "forget" cut by its last letter. The erase still goes ahead, but without the whole
    // word the player is not forgotten.
    ASSERT_TRUE(WriteFileAtomically(SqliteDatabase::WipeMarkPath(Path), "forge"));

    EXPECT_EQ(Start(), SaveOutcome::Fine);

    EXPECT_EQ(Money().Value(), 0);
    EXPECT_FALSE(Run.ForgetThePlayer);
    EXPECT_THAT(Logged, Contains(HasSubstr("is not one that the game writes")));
    EXPECT_FALSE(fs::exists(SqliteDatabase::WipeMarkPath(Path)));
}

// A mark may have to outlive its wipe, because the next start still has a copy to remove. The test
// tells the two uses apart: the first start after the wipe has no money, and later ones must keep
// what was earned since.
TEST_F(Rescue, AWipeThatCannotRemoveACopyErasesOnceAndLaterOnlyRetriesTheCopy) {
    const std::string mark = SqliteDatabase::WipeMarkPath(Path);
    const std::string draft = GoodCopy::DraftOf(Path);
    const std::string copy = SqliteDatabase::GoodCopyPath(Path);
    // The copy goes before its draft, so that either may be the one left.
    const struct {
        std::string Stuck;
        bool Forget;
    } wipes[] = {{draft, false}, {draft, true}, {copy, false}, {copy, true}};
    for (const auto& [stuck, forget] : wipes) {
        SCOPED_TRACE(stuck + (forget ? ", delete all data" : ", remove progress"));
        Clear();
        PlayTwice();
        fs::remove(stuck);
        // Removing a single file fails on a folder with something in it, so the wipe can erase the
        // save but not this.
        fs::create_directories(stuck + "/kept");
        Start();
        // The wipe succeeds although the copy stays, and the mark is kept to say so.
        ASSERT_TRUE(Run.Data->Db()->Wipe(forget));
        EXPECT_TRUE(fs::exists(mark));

        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Run.ForgetThePlayer, forget);
        // Asking for the player to be forgotten is reported until EndWipe, so the test ends it as
        // the game would; the checks below expect no second report.
        if (forget) Disk->EndWipe(Path);
        EXPECT_EQ(Money().Value(), 0);
        Money().SetValue(5555);
        Quit();
        // Two starts, since the first must not turn the mark that it keeps back into a wipe. Were
        // it followed again, the money would be 0 and not 5555.
        for (int start = 0; start < 2; ++start) {
            Logged.clear();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            EXPECT_FALSE(Run.ForgetThePlayer);
            EXPECT_EQ(Money().Value(), 5555);
            EXPECT_THAT(Logged, Contains(HasSubstr("Cannot remove " + stuck)));
            Quit();
        }
        EXPECT_TRUE(fs::exists(mark));

        // With the obstacle gone, the next start can remove the copy, and the mark with it.
        fs::remove_all(stuck);
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 5555);
        EXPECT_FALSE(fs::exists(mark));
        Quit();
    }
}

TEST_F(Rescue, ACopyBesideAWipesMarkNeverTakesTheSavesPlace) {
    // What a wipe leaves while the erased game's copy would not go, beside a new game that was damaged.
    PlayTwice();
    // Lets go of the lock and the storage, as SetAside is called below on a storage of its own.
    Kill();
    ASSERT_TRUE(WriteFileAtomically(SqliteDatabase::WipeMarkPath(Path),
                                    SaveMarks::Write(SaveMarks::Wipe{false, true})));
    Overwrite(Path);

    // The damaged save is moved away, but false is returned because nothing took its place. The
    // copy belongs to the erased game, so restoring it would bring back the 100 that the player
    // had removed.
    EXPECT_FALSE(SqliteStorage().SetAside(Path, Now, [](const std::shared_ptr<Database>&) {}));

    EXPECT_FALSE(fs::exists(Path));
    EXPECT_TRUE(fs::exists(Aside));
    EXPECT_EQ(CopiedMoney(), 100);
}

TEST_F(Rescue, AWipeCutShortAndThenRefusedStaysDueAndForgetsThePlayerOnceDone) {
    const std::string mark = SqliteDatabase::WipeMarkPath(Path);
    PlayTwice();
    Disk.reset();
    ASSERT_TRUE(WriteFileAtomically(mark, "forget"));
    // The trigger makes each DELETE on the table fail, so the wipe that the mark asks for cannot
    // be finished at the start.
    SqliteConnection(Path).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");

    // Nothing of what the player asked to erase is played on.
    EXPECT_EQ(Start(), SaveOutcome::Unavailable);
    EXPECT_FALSE(Run.ForgetThePlayer);
    // Ends the refused run before the trigger is dropped through another connection.
    Kill();
    // The mark has to keep its exact word: "erase" in its place would clear the progress later
    // without forgetting the player.
    EXPECT_EQ(ReadFile(mark), "forget");

    SqliteConnection(Path).Run("DROP TRIGGER keep");
    // The same mark is followed again now that rows can be deleted, and only this start reports
    // that the player is to be forgotten.
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_TRUE(Run.ForgetThePlayer);
    EXPECT_EQ(Money().Value(), 0);
    Disk->EndWipe(Path);
    EXPECT_FALSE(fs::exists(mark));
}

TEST_F(Rescue, AWipeThatCannotWriteItsMarkErasesNothing) {
    PlayTwice();
    Start();
    // A folder with something in it stands where the mark's draft is written, so the mark cannot
    // be made. A wipe without one could not be finished after a kill, so it has to refuse before
    // it erases.
    fs::create_directories(SqliteDatabase::WipeMarkPath(Path) + ".new/kept");

    EXPECT_FALSE(Run.Data->Db()->Wipe(false));

    fs::remove_all(SqliteDatabase::WipeMarkPath(Path) + ".new");
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(Rescue, TheCopyIsOnTheDiskBeforeItTakesItsPlace) {
    const std::thread::id game = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> steps;
    FileSteps::Watch([&](std::string_view step, const std::string& path) {
        // The copy's own; the game's thread only waits for it.
        if (std::this_thread::get_id() == game) return;
        // The steps are recorded on the copy's thread, while the vector belongs to the test's.
        const std::scoped_lock lock(mutex);
        steps.push_back(std::string(step) + " " + fs::path(path).filename().string());
    });
    PlayTwice();
    // The steps are read below without the mutex, so the copy's thread has to be done with them
    // first.
    Disk.reset();
    FileSteps::Watch({});

    // The draft is synced before the rename, so the copy's name never stands for content that is
    // not yet on the disk. The folder is synced last, because the rename itself is an entry in it.
    const std::vector<std::string> copy = {"remove data.db.last-good.new", "write data.db.last-good.new",
                                           "sync data.db.last-good.new", "rename data.db.last-good.new",
                                           "sync " + fs::path(Folder).filename().string()};
    // The second start copies the save as it finds it; the first found nothing to copy.
    EXPECT_EQ(steps, copy);
}

TEST_F(Rescue, AWipeWaitsForTheCopyBeingWritten) {
    const std::thread::id game = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    PlayTwice();
    // Ends the copy that the second start of PlayTwice began, so that the one held below is that
    // of the next start.
    Kill();
    // The start's copy is held before it touches a file, until the game waits for it: a wipe that does not
    // wait erases first, and the copy of what it erased comes after.
    FileSteps::Watch([&](std::string_view step, const std::string& /*path*/) {
        std::unique_lock lock(mutex);
        if (step == "wait") {
            released = true;
            changed.notify_all();
        } else if (std::this_thread::get_id() != game && !released) {
            // Waiting gives the mutex back, which lets the game's thread enter the watcher and
            // report its own wait.
            EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; }))
                << "nothing waits for the copy";
            // Set after a timeout too, or each later step of the copy would wait another 10
            // seconds.
            released = true;
        }
    });
    Start();

    EXPECT_TRUE(Run.Data->Db()->Wipe(false));

    // The watcher uses this test's locals, so the run is ended before the watcher is cleared and
    // they go.
    Kill();
    FileSteps::Watch({});
    // Had the copy been finished after the erase, it would be here with the old 200 in it.
    EXPECT_FALSE(fs::exists(SqliteDatabase::GoodCopyPath(Path)));
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 0);
}

TEST_F(Rescue, AKillAtAnyStepOfARestoreLosesNothingAndIsToldOf) {
    const struct {
        const char* Name;
        Action Damage;
        SaveOutcome Told;
    } damages[] = {
        {"damaged", [&] { Overwrite(Path); }, SaveOutcome::Restored},
        {"gone",
         [&] {
             for (const char* log : {"", "-wal", "-shm"}) fs::remove(Path + log);
         },
         SaveOutcome::Recovered},
        {"both damaged",
         [&] {
             Overwrite(Path);
             Overwrite(SqliteDatabase::GoodCopyPath(Path));
         },
         SaveOutcome::StartedAnew},
    };
    for (const auto& [name, damage, told] : damages) {
        // Each pass kills one step later. The last one finds no step to kill at, so it also checks
        // the restore that runs undisturbed.
        for (int kill = 0;; ++kill) {
            SCOPED_TRACE(std::string(name) + ", killed before step " + std::to_string(kill));
            Clear();
            PlayTwice();
            Disk.reset();
            damage();
            SaveOutcome outcome{};
            const bool killed = KillsAtStep(kill, [&] { outcome = Start(); });
            // The start after a kill has to tell the same outcome as one that was never cut short,
            // even if the save is already moved or the copy already in place.
            if (killed) outcome = Start();

            EXPECT_EQ(outcome, told);
            EXPECT_EQ(Money().Value(), told == SaveOutcome::StartedAnew ? 0 : 100);
            // The damaged save is kept in each case that had one, wherever the kill came.
            EXPECT_EQ(fs::exists(Aside), told != SaveOutcome::Recovered);
            EXPECT_EQ(fs::exists(SqliteDatabase::GoodCopyPath(Path) + ".damaged-20261101-053000"),
                      told == SaveOutcome::StartedAnew);
            Money().Add(1);
            Quit();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            // The new game goes from 0 to 1 and the restored one from 100 to 101, so the run after
            // a restore is saved like any other.
            EXPECT_EQ(Money().Value(), told == SaveOutcome::StartedAnew ? 1 : 101);
            if (!killed) break;
        }
    }
}

TEST_F(Rescue, ARestoreWithoutItsMarkLosesNothingWhereverItIsKilled) {
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill));
        Clear();
        PlayTwice();
        Disk.reset();
        // A folder in the mark's place keeps the restore from writing it.
        fs::create_directory(SqliteStorage::RestoreMarkPath(Path));
        Overwrite(Path);
        // Kept to find the damaged save again by its content, since a restore that starts over may
        // give it another name.
        const std::string damaged = Content(Path);
        SaveOutcome outcome{};
        const bool killed = KillsAtStep(kill, [&] { outcome = Start(); });
        if (killed) outcome = Start();

        // Unmarked, a restore cut short is told of as a save found missing, or not at all once the copy is in
        // place.
        EXPECT_NE(outcome, SaveOutcome::StartedAnew);
        EXPECT_NE(outcome, SaveOutcome::Unavailable);
        EXPECT_EQ(Money().Value(), 100);
        const std::vector<std::string> aside = FilesSetAside();
        EXPECT_TRUE(std::ranges::any_of(
            aside, [&](const std::string& name) { return Content(Folder + "/" + name) == damaged; }));
        Money().Add(1);
        Quit();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 101);
        if (!killed) break;
    }
}

// Wipes are cut before each of their steps in turn. Whatever the step, the next start has to
// finish the erase, later ones must not repeat it, and orders not yet finished are carried over to
// the new game.
TEST_F(Rescue, AKillAtAnyStepOfAWipeErasesOnceAndForAll) {
    const struct {
        const char* Name;
        bool Forget;
        /// Wipes, or leaves the wipe to the start.
        Action Wipe;
    } wipes[] = {
        {"remove progress", false, [&] { Run.Data->Wipe(false); }},
        {"delete all data", true, [&] { Run.Data->Wipe(true); }},
        {"of a damaged save, at the start", false,
         [&] {
             Kill();
             WriteFileAtomically(SqliteDatabase::WipeMarkPath(Path), "erase");
             Overwrite(Path);
             Start();
         }},
    };
    for (const auto& [name, forget, wipe] : wipes) {
        for (int kill = 0;; ++kill) {
            SCOPED_TRACE(std::string(name) + ", killed before step " + std::to_string(kill));
            Clear();
            PlayTwice();
            Start();
            // An order that the store has not finished, which the new game must not be given again.
            Run.Data->DeliveredOrders.SetValue({"order"});
            // Closing and starting again puts the order in the save itself, so each wipe begins
            // from a run that has read it from the disk.
            Run.Data->Db()->Close();
            Start();
            const bool killed = KillsAtStep(kill, wipe);
            const bool damaged = std::string(name) == "of a damaged save, at the start";
            // Before its mark, a kill leaves the save as it was.
            const bool untouched = killed && kill == 0 && !damaged;

            EXPECT_EQ(Start(), SaveOutcome::Fine);

            EXPECT_EQ(Money().Value(), untouched ? 200 : 0);
            // Nothing can be read of a damaged save.
            EXPECT_EQ(Run.Data->DeliveredOrders.Value(),
                      damaged ? std::vector<std::string>{} : std::vector<std::string>{"order"});
            EXPECT_EQ(Run.ForgetThePlayer, forget && !untouched);
            if (Run.ForgetThePlayer) Disk->EndWipe(Path);
            // Progress of the new game: a wipe followed twice would turn it back into 0 at the
            // next start.
            Money().SetValue(5555);
            Quit();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            EXPECT_EQ(Money().Value(), 5555);
            EXPECT_FALSE(Run.ForgetThePlayer);
            Quit();
            // Neither the wipe nor the start that finished it may leave files of its own behind,
            // nor set the erased save aside as damaged.
            EXPECT_THAT(Files(), Not(Contains(HasSubstr(".wiping"))));
            EXPECT_THAT(FilesSetAside(), IsEmpty());
            if (!killed) break;
        }
    }
}

TEST_F(Rescue, TheCopysDraftNeverFollowsALink) {
    const std::string outside = Folder + "-outside";
    std::ofstream(outside) << "kept";
    PlayTwice();
    Disk.reset();
    // The link stands where the copy's draft is written. Opening that name for writing without
    // removing it first would replace the "kept" outside.
    fs::create_symlink(outside, GoodCopy::DraftOf(Path));

    Start();
    Money().SetValue(300);
    Quit();
    Disk.reset();

    EXPECT_EQ(Content(outside), "kept");
    // The start copied the save as it opened it, at 200; the 300 set afterwards went to the save
    // alone. So the copy was made in spite of the link.
    EXPECT_EQ(CopiedMoney(), 200);
    fs::remove(outside);
}

}  // namespace
}  // namespace vellmora
