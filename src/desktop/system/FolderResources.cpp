/*
 * Serves the game's resources from one folder on disk. Reading and listing both go through Locate,
 * which turns a relative path into a full one or refuses it, so the rule on paths stands in one
 * place.
 */
#include "desktop/system/FolderResources.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Files.h"

namespace vellmora {

namespace fs = std::filesystem;

std::string FolderResources::BesideExecutable() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "res";
}

std::optional<std::string> FolderResources::Read(const std::string& path) const {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> FolderResources::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A refused folder becomes an empty path, which like a missing one opens as an empty listing
    // instead of throwing.
    for (const auto& entry : fs::directory_iterator(Locate(folder).value_or(""), ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    // The file system gives names in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> FolderResources::Locate(const std::string& path) const {
    const fs::path relative(path);
    // Whole components are compared: "a..b/c" passes, while "a/../b" is refused although it would
    // stay inside.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
    return _folder / relative;
}

}  // namespace vellmora
