#include "desktop/storage/DiskRoom.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>

namespace vellmora {

namespace {

bool HasNoRoom(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    struct statvfs disk{};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) return false;
    // A file system that counts no inodes, or no blocks, has no fixed number of them to run out of.
    const bool noInodes = disk.f_files > 0 && disk.f_favail == 0;
    const bool noSpace = disk.f_blocks > 0 && disk.f_bavail == 0;
    return noInodes || noSpace;
}

}  // namespace

SaveTrouble FileTrouble(int error, const std::string& path) {
    if (error == ENOSPC || error == EDQUOT || HasNoRoom(path)) return SaveTrouble::DiskFull;
    return SaveTrouble::DiskFailing;
}

}  // namespace vellmora
