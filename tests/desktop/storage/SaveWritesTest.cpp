/*
 * Commits rows to an SQLite save while the disk or another program refuses the writes, and checks
 * the trouble reported, the number of log entries and the content of the file. A commit that
 * failed is not tried again in the next frame but after a number of further commits, so each case
 * has to run enough frames before it looks for a recovery. Faults are switched on and off through
 * Disk, which covers the folder that the save lies in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/ScratchFolder.h"
#include "desktop/storage/SqliteConnection.h"
#include "desktop/storage/SqliteDatabase.h"
#include "harness/MeteredDisk.h"
#include "platform/base/Log.h"

namespace vellmora {
namespace {

namespace fs = std::filesystem;

class SaveFileWrites : public testing::Test {
protected:
    SaveFileWrites() {
        // The comparison counts as 1 or 0, so entries of other levels leave the count as it is.
        // The sink holds this object, so the destructor has to take it out before the object goes.
        Log::SetSink([this](LogLevel level, std::string_view) { Failures += level == LogLevel::Failure; });
    }
    ~SaveFileWrites() override { Log::SetSink(nullptr); }

    /// As the frames after a failure do, until the next try.
    static void CommitUntilRetried(SqliteDatabase& db) {
        for (int frame = 0; frame <= SqliteDatabase::CommitsBetweenRetries; ++frame) db.Commit();
    }

    // Declared first because Path and Disk are built from it; being destroyed last, it also
    // outlasts the Disk.
    const ScratchFolder Folder;
    const std::string Path = Folder / "data.db";
    MeteredDisk Disk{Folder.Path};
    int Failures = 0;
};

TEST_F(SaveFileWrites, TheLogStaysWithinItsBound) {
    SqliteDatabase db(Path);
    std::uintmax_t largest = 0;
    // At 2000 bytes a frame this writes at least 6,000,000 bytes, but into 400 keys that are used
    // over and over. The database stays small while a log that is never reset would keep growing.
    for (int frame = 0; frame < 3000; ++frame) {
        db.Upsert("strings", std::to_string(frame % 400),
                  std::string(2000, static_cast<char>('a' + frame % 26)));
        db.Commit();
        largest = std::max(largest, fs::file_size(Path + "-wal"));
    }
    // A log that was never written would meet the bound too and prove nothing.
    EXPECT_GT(largest, 0U);
    EXPECT_LE(largest, static_cast<std::uintmax_t>(SqliteDatabase::MostLogBytes));
}

TEST_F(SaveFileWrites, AFailingWriteTellsWhyUntilATryWorksAndThenAllIsInTheFile) {
    const std::pair<MeteredDisk::Fault, SaveTrouble> cases[] = {
        {MeteredDisk::Fault::Full, SaveTrouble::DiskFull},
        {MeteredDisk::Fault::Failing, SaveTrouble::DiskFailing},
    };
    for (const auto& [fault, trouble] : cases) {
        Failures = 0;
        {
            SqliteDatabase db(Path);
            // Level 1 is committed before the fault sets in. Reading 2 from the file at the end
            // therefore shows that the failed write was made up for.
            db.Upsert("ints", "level", R"({"_id":"level","Value":1})");
            db.Commit();
            Disk.Breaks = fault;
            db.Upsert("ints", "level", R"({"_id":"level","Value":2})");
            db.Commit();
            EXPECT_EQ(db.Trouble(), trouble);
            // Play goes on meanwhile, and each try fails alike.
            db.Upsert("doubles", "money", R"({"_id":"money","Value":5.0})");
            CommitUntilRetried(db);
            EXPECT_EQ(db.Trouble(), trouble);
            EXPECT_EQ(Failures, 1) << "logged at every try";

            Disk.Breaks = MeteredDisk::Fault::None;
            CommitUntilRetried(db);
            EXPECT_EQ(db.Trouble(), SaveTrouble::None);
            EXPECT_TRUE(db.IsCommitted());
            db.Abandon();
        }
        SqliteConnection file(Path);
        EXPECT_EQ(file.Run("SELECT body FROM documents WHERE id = 'level'").at(0).at(0),
                  R"({"_id":"level","Value":2})");
        EXPECT_EQ(file.Run("SELECT count(*) FROM documents WHERE id = 'money'").at(0).at(0), "1");
    }
}

TEST_F(SaveFileWrites, AnotherProgramsLockIsToldAsSuch) {
    SqliteDatabase db(Path);
    {
        SqliteConnection intruder(Path);
        // Holds the write lock until the block closes the connection, after which a retry can get
        // through.
        intruder.Run("BEGIN IMMEDIATE");
        db.Upsert("ints", "level", R"({"_id":"level","Value":1})");
        db.Commit();
        EXPECT_EQ(db.Trouble(), SaveTrouble::Locked);
    }
    CommitUntilRetried(db);
    EXPECT_EQ(db.Trouble(), SaveTrouble::None);
}

}  // namespace
}  // namespace vellmora
