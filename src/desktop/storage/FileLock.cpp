/*
 * Opens a lock file, making it if need be, and takes an exclusive flock on it without waiting, so
 * that a second holder is refused at once.
 */
#include "desktop/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/storage/DiskRoom.h"

namespace vellmora {

FileLock::FileLock(const std::string& path)
    : _descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {
    if (_descriptor < 0) {
        // Kept first, since the calls that follow may change errno.
        const int error = errno;
        throw SaveUnavailable(std::generic_category().message(error), FileTrouble(error, path));
    }
    // A file system without locks is no reason not to save.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw SaveUnavailable("the game is already running", SaveTrouble::Locked);
    }
}

FileLock::~FileLock() {
    // Closing the descriptor gives up the lock; the file stays.
    close(_descriptor);
}

}  // namespace vellmora
