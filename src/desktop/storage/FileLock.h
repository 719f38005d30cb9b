#pragma once

#include <string>

namespace vellmora {

/// Holds a lock file until it goes, or until the process ends in whatever way.
class FileLock {
public:
    /// Throws `SaveUnavailable` when somebody else holds it or it cannot be made.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor;
};

}  // namespace vellmora
