#pragma once

#include <memory>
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

    /// Throws `SaveDamaged` or `SaveUnavailable`. Without a `lock` held by this process already, takes its
    /// own.
    explicit SqliteDatabase(std::string path, std::shared_ptr<FileLock> lock = nullptr);

    /// The documents of a copy, read without changing it. Throws `SaveDamaged`, also when it holds none,
    /// since the game never copies a save that holds nothing, or `SaveUnavailable`.
    static std::shared_ptr<MemoryDatabase> ReadCopy(const std::string& path);
    /// Once the save is erased: removes its copies, and keeps the wipe's mark only for what is left, a copy
    /// that would not go or the services that are yet to forget the player.
    static void RemoveCopiesOfErased(const std::string& path, bool forgetThePlayer);

    void Upsert(const std::string& collection, const std::string& id, std::string body) override;
    bool IsCommitted() const override { return IsOpen() && _due.empty(); }
    SaveTrouble Trouble() const override { return _trouble; }
    void KeepGoodCopy(const DocumentCheck& check) override;
    bool Wipe(bool forgetThePlayer, const std::vector<DocumentAddress>& kept = {}) override;
    void Close() override;
    void Abandon() override;

    void Commit();
    bool IsOpen() const { return _connection != nullptr; }

private:
    void ReadDocuments(bool isNewFile);
    void WriteDue();
    /// Once what is due is in the file.
    void StartGoodCopy();
    void Erase(const std::vector<DocumentAddress>& kept);

    std::string _path;
    /// A second copy of the game would write its own documents over this one's.
    std::shared_ptr<FileLock> _lock;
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
