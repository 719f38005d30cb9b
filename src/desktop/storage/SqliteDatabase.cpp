#include "desktop/storage/SqliteDatabase.h"

#include <filesystem>
#include <utility>

#include "platform/base/Log.h"

namespace vellmora {

namespace fs = std::filesystem;

SqliteDatabase::SqliteDatabase(std::string path)
    : _path(std::move(path)), _lock(std::in_place, _path + ".lock") {
    std::error_code unknown;
    const fs::file_status file = fs::status(_path, unknown);
    if (fs::is_directory(file)) throw SaveDamaged("it is a folder");

    _connection = std::make_unique<SqliteConnection>(_path);
    ReadDocuments(!fs::exists(file));
    // With the write-ahead log this spares every purchase a wait for the disk, and a power cut still leaves a
    // whole file.
    _connection->Run("PRAGMA journal_mode = WAL");
    _connection->Run("PRAGMA synchronous = NORMAL");
}

void SqliteDatabase::ReadDocuments(bool isNewFile) {
    const std::string verdict = _connection->Run("PRAGMA integrity_check(1)").at(0).at(0);
    if (verdict != "ok") throw SaveDamaged(verdict);

    if (_connection->Run("SELECT name FROM sqlite_master").empty()) {
        // SQLite takes a file that was cut to nothing for a new one. The copy shows that it once held more.
        std::error_code unknown;
        if (!isNewFile && fs::exists(GoodCopyPath(_path), unknown)) throw SaveDamaged("it is empty");
        _connection->Run(
            "CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, "
            "PRIMARY KEY(collection, id))");
    }
    for (auto& row : _connection->Run("SELECT collection, id, body FROM documents")) {
        MemoryDatabase::Upsert(row[0], row[1], std::move(row[2]));
    }
}

void SqliteDatabase::Upsert(const std::string& collection, const std::string& id, std::string body) {
    MemoryDatabase::Upsert(collection, id, std::move(body));
    _due.emplace(collection, id);
    _commitsUntilRetry = 0;
}

void SqliteDatabase::Commit() {
    if (_commitsUntilRetry > 0) {
        --_commitsUntilRetry;
    } else {
        WriteDue();
    }
}

void SqliteDatabase::WriteDue() {
    if (_due.empty() || !IsOpen()) return;
    try {
        _connection->Run("BEGIN IMMEDIATE");
        for (const Address& address : _due) {
            _connection->Run("INSERT OR REPLACE INTO documents(collection, id, body) VALUES(?, ?, ?)",
                             {address.first, address.second, Documents().at(address)});
        }
        _connection->Run("COMMIT");
        _due.clear();
        if (std::exchange(_failing, false)) Log::Trace("Saving works again");
    } catch (const std::runtime_error& problem) {
        _connection->RollBack();
        _commitsUntilRetry = CommitsBetweenRetries;
        if (!std::exchange(_failing, true))
            Log::Failure("Cannot write the save " + _path + ": " + problem.what());
    }
}

void SqliteDatabase::KeepGoodCopy() {
    if (!IsOpen()) return;
    // The old copy stays until the new one is whole.
    const std::string draft = GoodCopyPath(_path) + ".new";
    try {
        const bool nothingToKeep = _connection->Run("SELECT 1 FROM documents LIMIT 1").empty();
        if (nothingToKeep) return;
        fs::remove(draft);
        _connection->Run("VACUUM INTO ?", {draft});
        fs::rename(draft, GoodCopyPath(_path));
    } catch (const std::runtime_error& problem) {
        Log::Failure("Cannot refresh the copy of the save " + _path + ": " + problem.what());
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
}

bool SqliteDatabase::Wipe() {
    if (!IsOpen()) return false;
    // The copy stands aside meanwhile: beside an emptied file it would count as the save and bring it all
    // back, and beside a save that refused to be emptied it is still the way back from damage.
    const std::string copy = GoodCopyPath(_path);
    const std::string aside = copy + ".aside";
    const bool hadCopy = fs::exists(copy);
    try {
        if (hadCopy) fs::rename(copy, aside);
        _connection->Run("DELETE FROM documents");
    } catch (const std::runtime_error& problem) {
        Log::Failure("Cannot wipe the save " + _path + ": " + problem.what());
        std::error_code ignored;
        if (hadCopy && fs::exists(aside, ignored)) fs::rename(aside, copy, ignored);
        Close();
        return false;
    }
    std::error_code ignored;
    fs::remove(aside, ignored);
    _due.clear();
    MemoryDatabase::Wipe();
    Close();
    return true;
}

void SqliteDatabase::Close() {
    if (!IsOpen()) return;
    WriteDue();
    if (!_due.empty()) Log::Failure("The latest progress could not be saved");
    _connection->SetCheckpointOnClose(true);
    Abandon();
}

void SqliteDatabase::Abandon() {
    _connection.reset();
    _lock.reset();
}

}  // namespace vellmora
