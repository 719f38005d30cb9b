/*
 * Gives a test a folder of its own: mkdtemp fills in the six X's of Path in place and makes the
 * folder, or the constructor throws.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vellmora {

/// An empty folder that goes with this object.
struct ScratchFolder {
    ScratchFolder() {
        if (mkdtemp(Path.data()) == nullptr) throw std::runtime_error("Cannot make " + Path);
    }
    // A copy would remove the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(Path); }

    std::string operator/(const std::string& name) const { return Path + '/' + name; }

    std::string Path = std::filesystem::temp_directory_path() / "vellmora-XXXXXX";
};

}  // namespace vellmora
