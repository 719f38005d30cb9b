#pragma once

#include <optional>
#include <set>

#include "core/store/MemoryDatabase.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/GoodCopy.h"
#include "desktop/storage/SqliteConnection.h"

namespace vellmora {

/// A save file, read whole when it is opened. Play touches only the documents in memory, so nothing but a
/// commit can fail.
class SqliteDatabase final : public MemoryDatabase {
public:
    /// After a failed commit, this many calls of `Commit` pass before the next try, unless more is written.
    static constexpr int CommitsBetweenRetries = 300;
    /// The log holds at most about this much: it is moved into the file once it holds `CheckpointPages`.
    static constexpr std::int64_t MostLogBytes = 1 << 20;
    static constexpr int CheckpointPages = 200;

    static std::string GoodCopyPath(const std::string& path) { return GoodCopy::PathOf(path); }
    /// Stands beside a save while it is being wiped, and after that until the player is forgotten.
    static std::string WipeMarkPath(const std::string& path) { return path + ".wiping"; }

    /// Throws `SaveDamaged` or `SaveUnavailable`.
    explicit SqliteDatabase(std::string path);

    void Upsert(const std::string& collection, const std::string& id, std::string body) override;
    bool IsCommitted() const override { return IsOpen() && _due.empty(); }
    SaveTrouble Trouble() const override { return _trouble; }
    void KeepGoodCopy(const DocumentCheck& check) override;
    bool Wipe(bool forgetThePlayer) override;
    void Close() override;
    void Abandon() override;

    void Commit();
    bool IsOpen() const { return _connection != nullptr; }

private:
    void ReadDocuments(bool isNewFile);
    void WriteDue();
    /// Once what is due is in the file.
    void StartGoodCopy();
    void Erase();

    std::string _path;
    /// A second copy of the game would write its own documents over this one's.
    std::optional<FileLock> _lock;
    std::unique_ptr<SqliteConnection> _connection;
    std::set<Address> _due;
    /// Written since the file opened or since the last copy.
    std::set<Address> _unchecked;
    DocumentCheck _copyCheck;
    GoodCopy _copy{_path};
    int _commitsUntilRetry = 0;
    SaveTrouble _trouble = SaveTrouble::None;
};

}  // namespace vellmora
