#include "desktop/storage/SqliteDatabase.h"

#include <filesystem>
#include <string>
#include <utility>

#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SaveMarks.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace fs = std::filesystem;

namespace {

void CheckIntegrity(SqliteConnection& connection) {
    const std::string verdict = connection.Run("PRAGMA integrity_check(1)").at(0).at(0);
    if (verdict != "ok") throw SaveDamaged(verdict);
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path, std::shared_ptr<FileLock> lock)
    : _path(std::move(path)), _lock(lock ? std::move(lock) : std::make_shared<FileLock>(_path + ".lock")) {
    std::error_code unknown;
    const fs::file_status file = fs::status(_path, unknown);
    if (fs::is_directory(file)) throw SaveDamaged("it is a folder");

    _connection = std::make_unique<SqliteConnection>(_path);
    ReadDocuments(!fs::exists(file));
    // With the write-ahead log this spares every purchase a wait for the disk, and a power cut still leaves a
    // whole file.
    _connection->Run("PRAGMA journal_mode = WAL");
    _connection->Run("PRAGMA synchronous = NORMAL");
    // The log is moved into the file long before it could fill a nearly full disk, and kept from growing
    // past its bound by a burst of writes.
    _connection->Run(("PRAGMA wal_autocheckpoint = " + std::to_string(CheckpointPages)).c_str());
    _connection->Run(("PRAGMA journal_size_limit = " + std::to_string(MostLogBytes)).c_str());
}

std::shared_ptr<MemoryDatabase> SqliteDatabase::ReadCopy(const std::string& path) {
    SqliteConnection copy(path, SqliteConnection::Access::ReadOnly);
    CheckIntegrity(copy);
    auto documents = std::make_shared<MemoryDatabase>();
    for (auto& row : copy.Run("SELECT collection, id, body FROM documents")) {
        documents->Upsert(row[0], row[1], std::move(row[2]));
    }
    if (documents->Collections().empty()) throw SaveDamaged("it holds nothing");
    return documents;
}

void SqliteDatabase::ReadDocuments(bool isNewFile) {
    CheckIntegrity(*_connection);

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
    _unchecked.emplace(collection, id);
    _commitsUntilRetry = 0;
}

void SqliteDatabase::Commit() {
    if (_commitsUntilRetry > 0) {
        --_commitsUntilRetry;
    } else {
        WriteDue();
    }
    if (_copyCheck && _due.empty() && !_copy.IsWriting()) StartGoodCopy();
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
        if (std::exchange(_trouble, SaveTrouble::None) != SaveTrouble::None) Log::Trace("Saving works again");
    } catch (const std::runtime_error& problem) {
        const SaveTrouble trouble = _connection->TroubleOfLastFailure();
        _connection->RollBack();
        _commitsUntilRetry = CommitsBetweenRetries;
        if (std::exchange(_trouble, trouble) == SaveTrouble::None)
            Log::Failure("Cannot write the save " + _path + ": " + problem.what());
    }
}

void SqliteDatabase::KeepGoodCopy(const DocumentCheck& check) {
    if (!IsOpen()) return;
    _copyCheck = check;
    if (_due.empty() && !_copy.IsWriting()) StartGoodCopy();
}

void SqliteDatabase::StartGoodCopy() {
    const DocumentCheck check = std::exchange(_copyCheck, {});
    // The documents in memory are what is committed now. A file that holds nothing has nothing to keep, and a
    // new game must not take the place of a copy that may be all that is left of the last one.
    if (Documents().empty()) return;
    // Not owned: the check reads the documents while this lives.
    const std::shared_ptr<Database> self(std::shared_ptr<Database>(), this);
    try {
        for (const auto& [collection, id] : _unchecked) check(self, collection, id);
    } catch (const SaveDamaged& damage) {
        Log::Failure("The save " + _path + " is not copied, since it holds damage: " + damage.what());
        return;
    }
    _unchecked.clear();
    _copy.Start(Documents());
}

void SqliteDatabase::Erase(const std::vector<DocumentAddress>& kept) {
    FileSteps::Before("erase", _path);
    // Nothing of the erased documents may stay behind in the free pages or the log.
    _connection->Run("PRAGMA secure_delete = ON");
    // One transaction, so that a kill leaves all or only what is kept.
    try {
        _connection->Run("BEGIN IMMEDIATE");
        std::vector<SqliteConnection::Row> keeping;
        for (const auto& [collection, id] : kept) {
            for (auto& row : _connection->Run(
                     "SELECT collection, id, body FROM documents WHERE collection = ? AND id = ?",
                     {collection, id}))
                keeping.push_back(std::move(row));
        }
        _connection->Run("DELETE FROM documents");
        for (const SqliteConnection::Row& row : keeping) {
            _connection->Run("INSERT INTO documents(collection, id, body) VALUES(?, ?, ?)",
                             {row[0], row[1], row[2]});
        }
        _connection->Run("COMMIT");
    } catch (const std::runtime_error&) {
        _connection->RollBack();
        throw;
    }
    try {
        _connection->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::runtime_error& problem) {
        // The documents are gone all the same; closing moves the log into the file.
        Log::Failure("Cannot empty the log of the wiped save " + _path + ": " + problem.what());
    }
}

bool SqliteDatabase::Wipe(bool forgetThePlayer, const std::vector<DocumentAddress>& kept) {
    if (!IsOpen()) return false;
    _copy.Finish();
    _copyCheck = {};
    const std::string mark = WipeMarkPath(_path);
    // A start that finishes a wipe finds the mark before it; a refusal puts back what it said.
    const std::optional<std::string> before = SaveMarks::ReadMark(mark);
    // The mark comes first: a kill after it leaves the wipe to the next start, and none before it changes a
    // thing. Beside an emptied file the copy would count as the save and bring it all back, so it goes once
    // the file is empty; beside a save that refused to be emptied it is still the way back from damage.
    try {
        if (!FileSteps::WriteMark(mark, SaveMarks::Write(SaveMarks::Wipe{forgetThePlayer, false}))) {
            throw SaveUnavailable("cannot mark the wipe");
        }
        Erase(kept);
    } catch (const std::exception& problem) {
        Log::Failure("Cannot wipe the save " + _path + ": " + problem.what());
        if (before) {
            WriteFileAtomically(mark, *before);
        } else {
            SaveMarks::RemoveMark(mark);
        }
        Close();
        return false;
    }
    RemoveCopiesOfErased(_path, forgetThePlayer);
    _due.clear();
    _unchecked.clear();
    MemoryDatabase::Wipe(forgetThePlayer, kept);
    Close();
    return true;
}

void SqliteDatabase::RemoveCopiesOfErased(const std::string& path, bool forgetThePlayer) {
    bool left = false;
    for (const std::string& copy : {GoodCopyPath(path), GoodCopy::DraftOf(path)}) {
        const std::error_code error = FileSteps::Remove(copy);
        if (error) Log::Failure("Cannot remove " + copy + " of the wiped save: " + error.message());
        left |= static_cast<bool>(error);
    }
    // Marked as erased, so that a later start retries only what is left, and never erases the play since.
    const std::string mark = WipeMarkPath(path);
    if (left || forgetThePlayer) {
        FileSteps::WriteMark(mark, SaveMarks::Write(SaveMarks::Wipe{forgetThePlayer, true}));
    } else {
        SaveMarks::RemoveMark(mark);
    }
}

void SqliteDatabase::Close() {
    if (!IsOpen()) return;
    WriteDue();
    if (!_due.empty()) Log::Failure("The latest progress could not be saved");
    if (_copyCheck && _due.empty()) StartGoodCopy();
    _connection->SetCheckpointOnClose(true);
    Abandon();
}

void SqliteDatabase::Abandon() {
    _copy.Finish();
    _copyCheck = {};
    _connection.reset();
    _lock.reset();
}

}  // namespace vellmora
