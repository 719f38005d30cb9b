/*
 * Opens one SQLite file and runs statements on it, turning SQLite's result codes into exceptions.
 * Run prepares, binds and steps a statement and leaves it to Check to sort damage from a disk or
 * lock that fails. The handle keeps the code of the last failure, so a caller asks
 * TroubleOfLastFailure before RollBack, whose own statement would replace it.
 */
#include "desktop/storage/SqliteConnection.h"

#include <sqlite3.h>

#include "desktop/storage/DiskRoom.h"

namespace vellmora {

namespace {

/// Long enough for a program that only looks at the file, short enough not to freeze the game.
constexpr int LockPatienceMilliseconds = 50;

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Access access)
    : _path(path), _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const bool reading = access == Access::ReadOnly;
    int flags = reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access == Access::Draft) flags |= SQLITE_OPEN_NOFOLLOW;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // Owned before the check, since SQLite mostly hands out a handle even when the open fails:
    // Check reads its message, and the throw still closes it.
    _handle.reset(handle);
    Check(result);
    SetCheckpointOnClose(false);
    sqlite3_busy_timeout(handle, LockPatienceMilliseconds);
    // SQLite may fall back to read-only when a write-protected file is opened for writing, and
    // still report success.
    if (!reading && sqlite3_db_readonly(handle, "main") == 1)
        throw SaveUnavailable("the file may not be written");
}

std::vector<SqliteConnection::Row> SqliteConnection::Run(const char* sql,
                                                         std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view argument : arguments) {
        // Parameters count from 1. SQLITE_STATIC makes no copy of the text, so the arguments must
        // live until the statement is finalized, as Run returns.
        Check(sqlite3_bind_text64(statement, ++position, argument.data(), argument.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = sqlite3_column_text(statement, column);
            // A NULL column has a null text and no bytes, and becomes an empty string.
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    Check(result);
    return rows;
}

SaveTrouble SqliteConnection::TroubleOfLastFailure() const {
    return TroubleOf(sqlite3_errcode(_handle.get()));
}

SaveTrouble SqliteConnection::TroubleOf(int result) const {
    // An extended code keeps its primary one in the low byte: 778 & 0xff gives 10, SQLITE_IOERR.
    switch (result & 0xff) {
        case SQLITE_FULL: return SaveTrouble::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveTrouble::Locked;
        // A log that cannot be made or grown, for want of room or of an inode, comes as one of these.
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: return FileTrouble(sqlite3_system_errno(_handle.get()), _path);
        default: return SaveTrouble::DiskFailing;
    }
}

void SqliteConnection::RollBack() noexcept {
    // SQLite rolls back by itself after some failures; autocommit is then on again, and a second
    // ROLLBACK would only fail.
    if (sqlite3_get_autocommit(_handle.get()) == 0) {
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteConnection::SetCheckpointOnClose(bool on) {
    sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1,
                      static_cast<int*>(nullptr));
}

void SqliteConnection::Check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_DONE: return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        // The statements are fixed, so one that does not compile has met tables that are not a save's.
        case SQLITE_ERROR: throw SaveDamaged(sqlite3_errmsg(_handle.get()));
        default: throw SaveUnavailable(sqlite3_errmsg(_handle.get()), TroubleOf(result));
    }
}

}  // namespace vellmora
