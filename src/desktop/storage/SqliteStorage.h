#pragma once

#include "platform/device/Storage.h"

namespace vellmora {

class SqliteDatabase;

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
    std::shared_ptr<Database> Open(const std::string& path) override;
    bool SetAside(const std::string& path, DateTime now) override;
    Unfinished Resume(const std::string& path, DateTime now) override;
    void EndWipe(const std::string& path) override;
    void Commit() override;

private:
    /// `plan` is what the restore's mark holds.
    bool FinishSetAside(const std::string& path, const std::string& plan);
    /// False when the file refused: the wipe is then given up, and nothing changed.
    bool FinishWipe(const std::string& path, bool forgetThePlayer);
    /// Settles the copy that an older game set aside while it wiped.
    void SettleOlderWipe(const std::string& path) const;

    std::vector<std::shared_ptr<SqliteDatabase>> _open;
};

}  // namespace vellmora
