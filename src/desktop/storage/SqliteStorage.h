#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/device/Storage.h"

namespace vellmora {

class FileLock;
class SqliteDatabase;
namespace SaveMarks {
struct Restore;
struct Wipe;
}  // namespace SaveMarks

/// Saves as SQLite files. Going without a `Commit` or `Close` loses what is due, just as a killed process
/// does.
class SqliteStorage final : public Storage {
public:
    /// Stands beside a save while it is set aside and the copy put in its place.
    static std::string RestoreMarkPath(const std::string& path) { return path + ".restoring"; }

    SqliteStorage() = default;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;
    ~SqliteStorage() override;

    bool Exists(const std::string& path) const override;
    std::shared_ptr<void> Hold(const std::string& path) override;
    std::shared_ptr<Database> Open(const std::string& path) override;
    bool SetAside(const std::string& path, DateTime now, const SaveCheck& check) override;
    Unfinished Resume(const std::string& path, DateTime now, const SaveCheck& check,
                      const std::vector<DocumentAddress>& kept) override;
    void EndWipe(const std::string& path) override;
    void Commit() override;

private:
    /// The one lock of this process on the save.
    std::shared_ptr<FileLock> LockOf(const std::string& path);
    /// Whether the copy loads whole; one that does not is renamed beside the save.
    bool CopyLoads(const std::string& path, DateTime now, const SaveCheck& check);
    /// A name beside `file` that is free under every suffix of the save's files.
    std::string FreeNameAside(const std::string& file, DateTime now) const;
    /// Whether the copy is in the save's place. None when a file stands there that the restore did not set
    /// aside: it then opens as it stands.
    std::optional<bool> FinishSetAside(const std::string& path, const SaveMarks::Restore& restore);
    /// Throws `SaveUnavailable` when the file refused: the wipe then stays due.
    void FinishWipe(const std::string& path, const SaveMarks::Wipe& wipe,
                    const std::vector<DocumentAddress>& kept);
    /// Settles the copy that an older game set aside while it wiped.
    void SettleOlderWipe(const std::string& path) const;

    std::vector<std::shared_ptr<SqliteDatabase>> _open;
    std::map<std::string, std::weak_ptr<FileLock>> _locks;
};

}  // namespace vellmora
