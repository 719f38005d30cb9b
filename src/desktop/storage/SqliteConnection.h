#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Storage.h"

struct sqlite3;

namespace vellmora {

/// An open SQLite file. Failures are thrown as `SaveDamaged` when the file's content is to blame, otherwise
/// as `SaveUnavailable`.
class SqliteConnection {
public:
    using Row = std::vector<std::string>;

    enum class Access {
        ReadWrite,
        /// Changes nothing in the file, and makes no file beside it.
        ReadOnly,
        /// A file that the game makes and names itself: a link in its place is not followed.
        Draft,
    };

    explicit SqliteConnection(const std::string& path, Access access = Access::ReadWrite);

    /// Runs one statement and gives its rows as texts.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    /// What the statement that failed last met: a disk without room, another program's lock, or a failing
    /// disk. Ask before the next statement.
    SaveTrouble TroubleOfLastFailure() const;

    /// Ends the open transaction, if there is one.
    void RollBack() noexcept;

    /// Whether closing moves the write-ahead log into the file. It starts off, so that a file that turns out
    /// damaged is left as it was found.
    void SetCheckpointOnClose(bool on);

private:
    /// That of a failure with this result.
    SaveTrouble TroubleOf(int result) const;
    void Check(int result) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace vellmora
