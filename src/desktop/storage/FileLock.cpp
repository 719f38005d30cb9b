#include "desktop/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/device/Storage.h"

namespace vellmora {

FileLock::FileLock(const std::string& path)
    : _descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {
    if (_descriptor < 0) throw SaveUnavailable(std::generic_category().message(errno));
    // A file system without locks is no reason not to save.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw SaveUnavailable("the game is already running");
    }
}

FileLock::~FileLock() {
    close(_descriptor);
}

}  // namespace vellmora
