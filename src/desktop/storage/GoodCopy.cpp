#include "desktop/storage/GoodCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "desktop/storage/SqliteConnection.h"
#include "platform/base/Log.h"
#include "platform/device/Storage.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;

/// A rename reaches the disk with its folder.
void Sync(const std::string& path, int flags = O_RDONLY) {
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    const int error = errno;
    if (file >= 0) close(file);
    if (!synced)
        throw SaveUnavailable("cannot bring " + path +
                              " to the disk: " + std::generic_category().message(error));
}

void Write(const std::string& save, const GoodCopy::Documents& documents) {
    const std::string draft = GoodCopy::DraftOf(save);
    fs::remove(draft);
    {
        SqliteConnection copy(draft);
        // The draft counts only once it is whole and renamed, so it needs no journal of its own.
        copy.Run("PRAGMA journal_mode = OFF");
        copy.Run("PRAGMA synchronous = OFF");
        copy.Run(
            "CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, "
            "PRIMARY KEY(collection, id))");
        copy.Run("BEGIN");
        for (const auto& [address, body] : documents) {
            copy.Run("INSERT INTO documents(collection, id, body) VALUES(?, ?, ?)",
                     {address.first, address.second, body});
        }
        copy.Run("COMMIT");
    }
    Sync(draft);
    fs::rename(draft, GoodCopy::PathOf(save));
    Sync(fs::path(save).parent_path().empty() ? "." : fs::path(save).parent_path().string(), O_DIRECTORY);
}

}  // namespace

bool GoodCopy::IsWriting() const {
    return _writing.valid() && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void GoodCopy::Start(Documents documents) {
    Finish();
    _writing = std::async(std::launch::async, [save = _save, documents = std::move(documents)] {
        try {
            Write(save, documents);
        } catch (...) {
            std::error_code ignored;
            fs::remove(DraftOf(save), ignored);
            throw;
        }
    });
}

void GoodCopy::Finish() {
    if (!_writing.valid()) return;
    try {
        _writing.get();
    } catch (const std::exception& problem) {
        Log::Failure("Cannot refresh the copy of the save " + _save + ": " + problem.what());
    }
}

}  // namespace vellmora
