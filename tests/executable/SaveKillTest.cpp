#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/data/Data.h"
#include "core/gamedata/GameDataReader.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/SqliteDatabase.h"
#include "desktop/storage/SqliteStorage.h"
#include "desktop/system/FolderResources.h"
#include "executable/Executable.h"
#include "harness/Save.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The game started, killed where it stood, and started again, with its files changed in between as a kill
/// at another moment leaves them.
class SaveKill : public Executable {
protected:
    void SetUp() override {
        Executable::SetUp();
        const FolderResources resources(FolderResources::BesideExecutable());
        auto [gd, error] = GameDataReader::Read(resources.Read("GameData.json").value_or(""));
        ASSERT_TRUE(gd) << error;
        SqliteStorage storage;
        Data data(*gd, storage.Open(Save()), DateTime::FromUnixMilliseconds(1'793'511'000'000));
        vellmora::Save().PastTutorial().Money(777).ApplyTo(data);
        data.Db()->Close();
    }

    std::string Save() const { return Home / "vellmora/data.db"; }

    /// The saves and copies set aside, without their logs.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Home / "vellmora")) {
            const std::string name = entry.path().filename();
            if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                names.push_back(name);
            }
        }
        std::ranges::sort(names);
        return names;
    }

    /// Ends a run as the player closes it.
    static void Close(Process& game) {
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }

    /// Once the copy that a start takes stands beside the save.
    void StartAndKill() {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        ASSERT_TRUE(Eventually([&] { return fs::exists(SqliteDatabase::GoodCopyPath(Save())); }));
        game.Signal(SIGKILL);
        game.ExitCode();
    }
};

TEST_F(SaveKill, ASaveGoneBesideItsCopyComesBackAndIsToldOf) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    // What a kill between the two renames of a restore left.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Save() + suffix);

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.recovered");
    EXPECT_NE(Log().find("missing beside its last good copy"), std::string::npos);
    ASSERT_TRUE(Eventually(
        [&] { return fs::exists(Save()) && !fs::exists(SqliteStorage::RestoreMarkPath(Save())); }));
    ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();

    EXPECT_GE(SavedMoney(), 777);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
    // The copy that the run took of the restored save.
    EXPECT_TRUE(fs::exists(SqliteDatabase::GoodCopyPath(Save())));
}

TEST_F(SaveKill, ALevelBoughtAMinuteAgoComesBackWithTheCopyThatReplacesADamagedSave) {
    const std::string copy = SqliteDatabase::GoodCopyPath(Save());
    const auto oilLevel = [](const std::string& file) {
        const auto rows = SqliteConnection(file).Run("SELECT body FROM documents WHERE id = 'Su_0'");
        return rows.empty() ? 0 : nlohmann::json::parse(rows[0][0]).at("Value").get<int>();
    };
    {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        ASSERT_TRUE(Eventually([&] { return fs::exists(copy); }));
        const std::string window = Window();
        // In the window's pixels from its top left, with no banner, since the game is offline: the safe's
        // tab, then its first row, which the 777 pay for.
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 204, 910, "goto ShowMenuState", "The list is open"));
        ASSERT_TRUE(PressUntil(window, 270, 474, [&] { return oilLevel(Save()) >= 1; }));
        ASSERT_EQ(oilLevel(copy), 0);
        // A level is no purchase in the store, so only a minute of play brings it into the copy.
        EXPECT_TRUE(Eventually([&] { return oilLevel(copy) >= 1; }, 90s));
        game.Signal(SIGKILL);
        game.ExitCode();
    }
    // A document that lost its value, which the checks at the start find.
    SqliteConnection(Save()).Run(R"(UPDATE documents SET body = '{"_id":"x"}' WHERE id = 'sessionId')");

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.restored");
    EXPECT_GE(oilLevel(Save()), 1);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(SaveKill, AWipeOfAllDataCutShortIsFinishedAndForgetsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    // What a kill just after the wipe began left.
    ASSERT_TRUE(WriteFileAtomically(SqliteDatabase::WipeMarkPath(Save()), "forget"));

    Process game = Launch();
    // The mark goes once the player is forgotten.
    ASSERT_TRUE(
        Eventually([&] { return game.HasEnded() || !fs::exists(SqliteDatabase::WipeMarkPath(Save())); }));
    ASSERT_TRUE(Eventually([&] { return !Document("InstallTime").empty(); }));
    EXPECT_FALSE(game.HasEnded()) << game.Errors();

    EXPECT_EQ(Document("money"), "");
    EXPECT_EQ(Document("license_accept").find("true"), std::string::npos);
    EXPECT_FALSE(fs::exists(SqliteDatabase::GoodCopyPath(Save())));
    EXPECT_THAT(ReadFile(Home / "vellmora/services/attribution.json").value_or(""), HasSubstr("forgotten"));
}

TEST_F(SaveKill, ASaveThatAnotherProgramLocksIsLeftAloneAndOpensOnceFreed) {
    const std::string before = ReadFile(Save()).value_or("");
    {
        // Held as the game holds it, by a program that leaves the folder unlocked.
        const FileLock held(Save() + ".lock");
        Process game = Launch();
        ASSERT_EQ(Told(game), "save.unavailable");
        // Quitting saves what a run holds, which must not be this one's.
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0);
    }
    EXPECT_EQ(ReadFile(Save()).value_or(""), before);
    for (const char* suffix : {"-wal", "-shm", ".last-good", ".restoring"}) {
        EXPECT_FALSE(fs::exists(Save() + suffix)) << suffix;
    }

    Process game = Launch();
    EXPECT_EQ(Told(game), "");
    ASSERT_TRUE(
        Eventually([&] { return game.HasEnded() || fs::exists(SqliteDatabase::GoodCopyPath(Save())); }));
    EXPECT_FALSE(game.HasEnded()) << game.Errors();
    EXPECT_GE(SavedMoney(), 777);
    EXPECT_NE(Document("license_accept").find("true"), std::string::npos);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(SaveKill, ASaveThatLoadsOnlyInPartIsRestoredOnceAndTheNextStartTellsNothing) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    // A list of numbers where texts belong, which the check of kinds lets through.
    SqliteConnection(Save()).Run(
        R"(INSERT OR REPLACE INTO documents VALUES('lists', 'DeliveredOrders', '{"_id":"x","Value":[1]}'))");

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.restored");
    EXPECT_GE(SavedMoney(), 777);
    Close(game);
    const std::vector<std::string> aside = SetAside();
    EXPECT_EQ(aside.size(), 1U);

    Process again = Launch();
    EXPECT_EQ(Told(again), "");
    EXPECT_GE(SavedMoney(), 777);
    Close(again);
    EXPECT_EQ(SetAside(), aside);
}

TEST_F(SaveKill, ASaveAndACopyBothEmptyAreKeptAndThePlayerStartsAnew) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    for (const char* log : {"-wal", "-shm"}) fs::remove(Save() + log);
    fs::resize_file(Save(), 0);
    fs::resize_file(SqliteDatabase::GoodCopyPath(Save()), 0);

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.anew");
    Close(game);

    const std::vector<std::string> aside = SetAside();
    ASSERT_EQ(aside.size(), 2U);
    EXPECT_TRUE(aside[0].starts_with("data.db.damaged-"));
    EXPECT_TRUE(aside[1].starts_with("data.db.last-good.damaged-"));
}

TEST_F(SaveKill, AMarkThatIsNotWholeIsRemovedAndTheSaveOpensAsItStands) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    const double saved = SavedMoney();
    ASSERT_TRUE(WriteFileAtomically(SqliteStorage::RestoreMarkPath(Save()), ""));

    Process game = Launch();
    EXPECT_EQ(Told(game), "");
    EXPECT_GE(SavedMoney(), saved);
    Close(game);
    EXPECT_NE(Log().find("is not one that the game writes"), std::string::npos);
    EXPECT_FALSE(fs::exists(SqliteStorage::RestoreMarkPath(Save())));
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    // Nor into the folder that the game was started from.
    for (const char* log : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(fs::current_path() / log)) << log;
}

TEST_F(SaveKill, TheMarkOfARestoreWritesNoFileOutsideThroughALink) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    const std::string outside = Home / "outside";
    ASSERT_TRUE(WriteFileAtomically(outside, "kept"));
    fs::create_symlink(outside, SqliteStorage::RestoreMarkPath(Save()) + ".new");
    SqliteConnection(Save()).Run(R"(UPDATE documents SET body = '{"_id":"x"}' WHERE id = 'sessionId')");

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.restored");
    Close(game);

    EXPECT_EQ(ReadFile(outside), "kept");
    EXPECT_EQ(SetAside().size(), 1U);
}

TEST_F(SaveKill, AWipeThatCannotRemoveACopyErasesOnceAndNeverThePlaySince) {
    const std::string draft = GoodCopy::DraftOf(Save());
    const std::string mark = SqliteDatabase::WipeMarkPath(Save());
    // A copy's draft that the game cannot remove.
    fs::create_directories(draft + "/kept");
    {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        const std::string window = Window();
        // "Start over", confirmed.
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 502, 56, "goto ShowOptionsState", "The window Options is open"));
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 270, 568, "goto RemoveProgressState", "The window WipeConfirm is open"));
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 170, 620, "The terms wait for an answer"));
        EXPECT_EQ(Document("money").find("777"), std::string::npos);
        EXPECT_TRUE(fs::exists(mark));
        game.Signal(SIGKILL);
        game.ExitCode();
    }
    // What the new game went on to earn.
    SqliteConnection(Save()).Run(
        R"(INSERT OR REPLACE INTO documents VALUES('doubles', 'money', '{"_id":"money","Value":5555.0}'))");

    for (int start = 0; start < 2; ++start) {
        const std::size_t logged = Log().size();
        Process game = Launch();
        EXPECT_TRUE(Eventually([&] {
            return game.HasEnded() || Log().find("Cannot remove " + draft, logged) != std::string::npos;
        })) << game.Errors();
        // A new game, up to its terms.
        EXPECT_TRUE(Eventually([&] {
            return game.HasEnded() || Log().find("The terms wait for an answer", logged) != std::string::npos;
        }));
        Close(game);
        EXPECT_EQ(SavedMoney(), 5555);
    }
    EXPECT_TRUE(fs::exists(mark));

    fs::remove_all(draft);
    Process game = Launch();
    EXPECT_TRUE(Eventually([&] { return game.HasEnded() || !fs::exists(mark); })) << game.Errors();
    Close(game);
    EXPECT_EQ(SavedMoney(), 5555);
}

TEST_F(SaveKill, AMarkBesideASaveThatItDidNotSetAsideLeavesTheSaveAsItStands) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    const std::string mark = SqliteStorage::RestoreMarkPath(Save());
    SqliteConnection(Save()).Run(
        R"(INSERT OR REPLACE INTO documents VALUES('doubles', 'money', '{"_id":"money","Value":555555555.0}'))");
    // In the game's own form, as a kill after the copy took the save's place leaves it.
    ASSERT_TRUE(WriteFileAtomically(mark, Save() + ".damaged-20261101-053000\nnone"));

    Process game = Launch();
    EXPECT_EQ(Told(game), "");
    EXPECT_GE(SavedMoney(), 555555555);
    Close(game);
    EXPECT_NE(Log().find("that it did not set aside"), std::string::npos);
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

TEST_F(SaveKill, AFolderWhereTheWipesMarkGoesIsLeftAloneAndTheCopyRestored) {
    ASSERT_NO_FATAL_FAILURE(StartAndKill());
    const std::string folder = SqliteDatabase::WipeMarkPath(Save());
    fs::create_directories(folder + "/kept");
    SqliteConnection(Save()).Run(R"(UPDATE documents SET body = '{"_id":"x"}' WHERE id = 'sessionId')");

    Process game = Launch();
    EXPECT_EQ(Told(game), "save.restored");
    EXPECT_GE(SavedMoney(), 777);
    Close(game);
    EXPECT_NE(Log().find(folder + " is not a file"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder + "/kept"));
    EXPECT_EQ(SetAside().size(), 1U);
}

}  // namespace

}  // namespace vellmora
