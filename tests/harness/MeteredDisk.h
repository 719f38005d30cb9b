#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vellmora {

/// The disk under the SQLite files of one folder: it counts what is written to them and, when told to,
/// refuses to write as a full or failing disk does. One at a time. From the first one on, every file that the
/// process opens goes through it, so that files may outlive it; without one they are written as they would
/// be.
class MeteredDisk {
public:
    /// What a write meets.
    enum class Fault { None, Full, Failing };

    explicit MeteredDisk(std::string folder);
    MeteredDisk(const MeteredDisk&) = delete;
    MeteredDisk& operator=(const MeteredDisk&) = delete;
    ~MeteredDisk();

    /// Bytes written to the file of the folder with this name.
    std::uint64_t BytesWritten(const std::string& name) const;
    /// Transactions committed to a log of the folder.
    int Commits() const { return _commits; }
    void ResetCounts();

    Fault Breaks = Fault::None;

private:
    struct File;
    struct Methods;

    /// The name within the folder, or null for a file elsewhere.
    const char* NameOf(const char* path) const;

    std::string _folder;
    std::map<std::string, std::uint64_t> _written;
    int _commits = 0;
};

}  // namespace vellmora
