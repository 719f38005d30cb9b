/*
 * Carries out single file operations for the save, each after telling an optional watcher which
 * step comes next. The watcher is one object for the whole process and has no lock, so it must not
 * be changed while another thread takes a step. Removing and marking report failure through their
 * result, while renaming and syncing throw.
 */
#include "desktop/storage/FileSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/base/Files.h"
#include "platform/device/Storage.h"

namespace vellmora {

namespace {

FileSteps::Watcher& TheWatcher() {
    static FileSteps::Watcher watcher;
    return watcher;
}

}  // namespace

void FileSteps::Watch(Watcher watcher) {
    TheWatcher() = std::move(watcher);
}

void FileSteps::Before(std::string_view step, const std::string& path) {
    // An empty std::function tests as false, so without a watcher the step simply goes on.
    if (const Watcher& watcher = TheWatcher()) watcher(step, path);
}

std::error_code FileSteps::Remove(const std::string& path) {
    Before("remove", path);
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

void FileSteps::Rename(const std::string& from, const std::string& to) {
    Before("rename", from);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw SaveUnavailable("cannot rename " + from + ": " + error.message());
}

void FileSteps::Sync(const std::string& path, int flags) {
    Before("sync", path);
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    // Taken before close, which may set errno itself and hide why the sync failed.
    const int error = errno;
    if (file >= 0) close(file);
    if (!synced)
        throw SaveUnavailable("cannot bring " + path +
                              " to the disk: " + std::generic_category().message(error));
}

bool FileSteps::WriteMark(const std::string& path, std::string_view content) {
    Before("mark", path);
    return WriteFileAtomically(path, content);
}

}  // namespace vellmora
