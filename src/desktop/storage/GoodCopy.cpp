/*
 * Refreshes a backup of the save on one worker thread. Start puts the documents in a slot that
 * holds one set and wakes the worker, which takes them out, writes a draft database and renames it
 * over the old copy. The mutex guards the slot, the flags and the failure, and is released during
 * the disk work so that Start need not wait for it. A failure is kept until the next Start or
 * Finish logs it.
 */
#include "desktop/storage/GoodCopy.h"

#include <fcntl.h>

#include <filesystem>
#include <system_error>

#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SqliteConnection.h"
#include "platform/base/Log.h"
#include "platform/device/Storage.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;

void WriteDraft(const std::string& draft, const GoodCopy::Documents& documents) {
    FileSteps::Before("write", draft);
    SqliteConnection copy(draft, SqliteConnection::Access::Draft);
    // The draft counts only once it is whole and renamed, so it needs no journal of its own.
    copy.Run("PRAGMA journal_mode = OFF");
    copy.Run("PRAGMA synchronous = OFF");
    copy.Run(
        "CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, "
        "PRIMARY KEY(collection, id))");
    // One transaction around all the inserts spares SQLite a commit for each row.
    copy.Run("BEGIN");
    for (const auto& [address, body] : documents) {
        copy.Run("INSERT INTO documents(collection, id, body) VALUES(?, ?, ?)",
                 {address.first, address.second, body});
    }
    copy.Run("COMMIT");
}

void Write(const std::string& save, const GoodCopy::Documents& documents) {
    const std::string draft = GoodCopy::DraftOf(save);
    const std::string folder =
        fs::path(save).parent_path().empty() ? "." : fs::path(save).parent_path().string();
    // A link in the draft's place goes, and SQLite makes a new file there.
    if (const std::error_code error = FileSteps::Remove(draft))
        throw SaveUnavailable("cannot remove " + draft + ": " + error.message());
    WriteDraft(draft, documents);
    // Must come before the rename: otherwise a power cut could leave the copy's name on a file
    // whose content never reached the disk.
    FileSteps::Sync(draft, O_RDONLY | O_NOFOLLOW);
    FileSteps::Rename(draft, GoodCopy::PathOf(save));
    // A rename reaches the disk with its folder.
    FileSteps::Sync(folder, O_DIRECTORY);
}

}  // namespace

GoodCopy::~GoodCopy() {
    Finish();
    if (!_worker.joinable()) return;
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    _worker.join();
}

bool GoodCopy::IsWriting() const {
    const std::scoped_lock lock(_mutex);
    return _next || _writing;
}

void GoodCopy::Start(Documents documents) {
    std::exception_ptr failure;
    {
        const std::scoped_lock lock(_mutex);
        // With A being written and B waiting, starting C drops B, and the worker writes C after A.
        _next = std::move(documents);
        failure = std::exchange(_failure, nullptr);
    }
    _changed.notify_all();
    Report(failure);
    // The slot is already filled, so a new worker finds it on its first check and does not depend
    // on the notification above.
    if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
}

void GoodCopy::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _next || _ending; });
        // A filled slot goes before the request to end, so the worker leaves only when nothing
        // waits.
        if (!_next) return;
        const Documents documents = *std::exchange(_next, std::nullopt);
        // Set under the same lock that emptied the slot, so IsWriting and Finish never see a
        // moment in which the copy looks done.
        _writing = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            Write(_save, documents);
        } catch (...) {
            // An exception that left the thread's function would terminate the program, so it is
            // handed to whoever next calls Start or Finish.
            failure = std::current_exception();
            std::error_code ignored;
            fs::remove(DraftOf(_save), ignored);
        }
        lock.lock();
        _writing = false;
        if (failure) _failure = failure;
        // Finish waits on the same condition variable as the worker, and this wakes it.
        _changed.notify_all();
    }
}

void GoodCopy::Finish() {
    if (IsWriting()) FileSteps::Before("wait", PathOf(_save));
    std::exception_ptr failure;
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_next && !_writing; });
        failure = std::exchange(_failure, nullptr);
    }
    Report(failure);
}

void GoodCopy::Report(const std::exception_ptr& failure) const {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& problem) {
        Log::Failure("Cannot refresh the copy of the save " + _save + ": " + problem.what());
    }
}

}  // namespace vellmora
