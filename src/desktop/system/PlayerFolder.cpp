/*
 * Picks, makes and locks the folder of the save. The constructor first makes sure that the folder
 * exists and can be used, then takes the lock, which the descriptor holds until the destructor
 * closes it.
 */
#include "desktop/system/PlayerFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "desktop/system/StartupError.h"

namespace vellmora {

namespace {

/// The XDG rules have a relative path ignored.
std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/' ? value : "";
}

}  // namespace

std::string PlayerFolder::DefaultPath() {
    // With XDG_DATA_HOME=/data this is /data/vellmora; HOME counts only when that variable is
    // unset or not absolute.
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "vellmora";
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/vellmora";
    throw StartupError("Vellmora has nowhere to save: neither XDG_DATA_HOME nor HOME is set.");
}

PlayerFolder::PlayerFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    // An existing folder is no error to create_directories, so its permissions need their own
    // test. X_OK is the right to reach the files inside.
    if (!error && access(_path.c_str(), R_OK | W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw StartupError(
            fmt::format("Vellmora cannot write to its folder {}: {}.", _path, error.message()));

    // Locking the folder itself needs no file, and the lock goes with the process however that ends.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK, where the call would otherwise wait
    // for the other copy to end.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(_lock);
        throw StartupError(fmt::format("Vellmora is already running on the save in {}.", _path));
    }
}

PlayerFolder::~PlayerFolder() {
    close(_lock);
}

}  // namespace vellmora
