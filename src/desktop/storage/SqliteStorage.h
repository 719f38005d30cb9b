#pragma once

#include "platform/device/Storage.h"

namespace vellmora {

class SqliteDatabase;

/// Saves as SQLite files. Going without a `Commit` or `Close` loses what is due, just as a killed process
/// does.
class SqliteStorage final : public Storage {
public:
    SqliteStorage() = default;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;
    ~SqliteStorage() override;

    bool Exists(const std::string& path) const override;
    std::shared_ptr<Database> Open(const std::string& path) override;
    void SetAside(const std::string& path, DateTime now) override;
    bool RestoreGoodCopy(const std::string& path) override;
    void Commit() override;

private:
    std::vector<std::shared_ptr<SqliteDatabase>> _open;
};

}  // namespace vellmora
