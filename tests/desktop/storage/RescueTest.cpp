#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/data/StoredKinds.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SaveFile.h"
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
        FileSteps::Watch({});
    }

    /// Kills the run before the step numbered `kill`, and checks at every step that no second copy of the
    /// game could take the save. False once `act` has no such step; the run then goes on.
    bool KillsAtStep(int kill, const Action& act) {
        _step = 0;
        _kill = kill;
        _game = std::this_thread::get_id();
        FileSteps::Watch([this](std::string_view name, const std::string& path) {
            if (std::this_thread::get_id() != _game) return;
            EXPECT_THROW(FileLock(Path + ".lock"), SaveUnavailable) << "unlocked at " << name << " " << path;
            if (_step++ == _kill) throw Killed{};
        });
        try {
            act();
        } catch (const Killed&) {
            Kill();
            return true;
        }
        // Another thread may be reading the watcher; none but this one can match it.
        _game = std::thread::id();
        return false;
    }

    /// A fresh folder.
    void Clear() { EmptyTheFolder(); }

    double CopiedMoney() const {
        const auto rows = SqliteConnection(SqliteDatabase::GoodCopyPath(Path))
                              .Run("SELECT body FROM documents WHERE id = 'money'");
        return rows.empty() ? -1 : nlohmann::json::parse(rows.at(0).at(0)).at("Value").get<double>();
    }

private:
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
        Disk.reset();
        Plant(collection, id, payload);

        EXPECT_EQ(Start(), SaveOutcome::Restored);

        EXPECT_EQ(Money().Value(), 100);
        Quit();
        Disk.reset();
        EXPECT_EQ(CopiedMoney(), 100);
        EXPECT_TRUE(fs::exists(Aside));
        const std::vector<std::string> aside = FilesSetAside();
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        Quit();
        EXPECT_EQ(FilesSetAside(), aside);
    }
}

TEST_F(Rescue, AMarkIsFollowedOnlyWhenWholeAndNeverOutOfTheFolder) {
    const std::string mark = SqliteStorage::RestoreMarkPath(Path);
    const std::string outside = Folder + "/outside";
    const std::string stamped = Path + ".damaged-20261101-053000";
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
        Kill();
        ASSERT_TRUE(WriteFileAtomically(mark, text));
        Logged.clear();

        EXPECT_EQ(Start(), SaveOutcome::Fine);

        EXPECT_EQ(Money().Value(), 300);
        EXPECT_THAT(Logged, Contains(HasSubstr("is not one that the game writes")));
        EXPECT_FALSE(fs::exists(mark));
        EXPECT_THAT(FilesSetAside(), IsEmpty());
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
    EXPECT_EQ(Start(), SaveOutcome::Restored);
    EXPECT_EQ(Money().Value(), 100);
}

TEST_F(Rescue, AWipeMarkNotWholeStillErasesAndIsLogged) {
    PlayTwice();
    Disk.reset();
    ASSERT_TRUE(WriteFileAtomically(SqliteDatabase::WipeMarkPath(Path), "forge"));

    EXPECT_EQ(Start(), SaveOutcome::Fine);

    EXPECT_EQ(Money().Value(), 0);
    EXPECT_FALSE(Run.ForgetThePlayer);
    EXPECT_THAT(Logged, Contains(HasSubstr("is not one that the game writes")));
    EXPECT_FALSE(fs::exists(SqliteDatabase::WipeMarkPath(Path)));
}

TEST_F(Rescue, AWipeThatCannotRemoveACopyErasesOnceAndLaterOnlyRetriesTheCopy) {
    const std::string mark = SqliteDatabase::WipeMarkPath(Path);
    const std::string draft = GoodCopy::DraftOf(Path);
    for (const bool forget : {false, true}) {
        SCOPED_TRACE(forget ? "delete all data" : "remove progress");
        Clear();
        PlayTwice();
        fs::create_directories(draft + "/kept");
        Start();
        ASSERT_TRUE(Run.Data->Db()->Wipe(forget));
        EXPECT_TRUE(fs::exists(mark));

        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Run.ForgetThePlayer, forget);
        if (forget) Disk->EndWipe(Path);
        EXPECT_EQ(Money().Value(), 0);
        Money().SetValue(5555);
        Quit();
        for (int start = 0; start < 2; ++start) {
            Logged.clear();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            EXPECT_FALSE(Run.ForgetThePlayer);
            EXPECT_EQ(Money().Value(), 5555);
            EXPECT_THAT(Logged, Contains(HasSubstr("Cannot remove " + draft)));
            Quit();
        }
        EXPECT_TRUE(fs::exists(mark));

        fs::remove_all(draft);
        EXPECT_EQ(Start(), SaveOutcome::Fine);
        EXPECT_EQ(Money().Value(), 5555);
        EXPECT_FALSE(fs::exists(mark));
        Quit();
    }
}

TEST_F(Rescue, AWipeCutShortAndThenRefusedStaysDueAndForgetsThePlayerOnceDone) {
    const std::string mark = SqliteDatabase::WipeMarkPath(Path);
    PlayTwice();
    Disk.reset();
    ASSERT_TRUE(WriteFileAtomically(mark, "forget"));
    SqliteConnection(Path).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");

    // Nothing of what the player asked to erase is played on.
    EXPECT_EQ(Start(), SaveOutcome::Unavailable);
    EXPECT_FALSE(Run.ForgetThePlayer);
    Kill();
    EXPECT_EQ(ReadFile(mark), "forget");

    SqliteConnection(Path).Run("DROP TRIGGER keep");
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_TRUE(Run.ForgetThePlayer);
    EXPECT_EQ(Money().Value(), 0);
    Disk->EndWipe(Path);
    EXPECT_FALSE(fs::exists(mark));
}

TEST_F(Rescue, AWipeThatCannotWriteItsMarkErasesNothing) {
    PlayTwice();
    Start();
    fs::create_directories(SqliteDatabase::WipeMarkPath(Path) + ".new/kept");

    EXPECT_FALSE(Run.Data->Db()->Wipe(false));

    fs::remove_all(SqliteDatabase::WipeMarkPath(Path) + ".new");
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(Rescue, TheCopyIsOnTheDiskBeforeItTakesItsPlace) {
    std::mutex mutex;
    std::vector<std::string> steps;
    FileSteps::Watch([&](std::string_view step, const std::string& path) {
        const std::scoped_lock lock(mutex);
        steps.push_back(std::string(step) + " " + fs::path(path).filename().string());
    });
    PlayTwice();
    Disk.reset();
    FileSteps::Watch({});

    const std::vector<std::string> copy = {"remove data.db.last-good.new", "write data.db.last-good.new",
                                           "sync data.db.last-good.new", "rename data.db.last-good.new",
                                           "sync " + fs::path(Folder).filename().string()};
    // The second start copies the save as it finds it; the first found nothing to copy.
    EXPECT_EQ(steps, copy);
}

TEST_F(Rescue, AWipeWaitsForTheCopyBeingWritten) {
    const std::string copy = SqliteDatabase::GoodCopyPath(Path);
    PlayTwice();
    Start();
    Money().SetValue(300);
    // Held before it writes anything, until the wipe has long had the time to remove every copy.
    FileSteps::Watch([](std::string_view step, const std::string& path) {
        if (step == "write" && path.ends_with(".last-good.new")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    Run.Data->Db()->KeepGoodCopy(CheckStoredKind);
    Disk->Commit();

    ASSERT_TRUE(Run.Data->Db()->Wipe(false));

    Kill();
    FileSteps::Watch({});
    EXPECT_FALSE(fs::exists(copy));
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
        for (int kill = 0;; ++kill) {
            SCOPED_TRACE(std::string(name) + ", killed before step " + std::to_string(kill));
            Clear();
            PlayTwice();
            Disk.reset();
            damage();
            SaveOutcome outcome{};
            const bool killed = KillsAtStep(kill, [&] { outcome = Start(); });
            if (killed) outcome = Start();

            EXPECT_EQ(outcome, told);
            EXPECT_EQ(Money().Value(), told == SaveOutcome::StartedAnew ? 0 : 100);
            EXPECT_EQ(fs::exists(Aside), told != SaveOutcome::Recovered);
            EXPECT_EQ(fs::exists(SqliteDatabase::GoodCopyPath(Path) + ".damaged-20261101-053000"),
                      told == SaveOutcome::StartedAnew);
            Money().Add(1);
            Quit();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            EXPECT_EQ(Money().Value(), told == SaveOutcome::StartedAnew ? 1 : 101);
            if (!killed) break;
        }
    }
}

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
            Money().SetValue(5555);
            Quit();
            EXPECT_EQ(Start(), SaveOutcome::Fine);
            EXPECT_EQ(Money().Value(), 5555);
            EXPECT_FALSE(Run.ForgetThePlayer);
            Quit();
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
    fs::create_symlink(outside, GoodCopy::DraftOf(Path));

    Start();
    Money().SetValue(300);
    Quit();
    Disk.reset();

    EXPECT_EQ(Content(outside), "kept");
    EXPECT_EQ(CopiedMoney(), 200);
    fs::remove(outside);
}

}  // namespace
}  // namespace vellmora
