/*
 * Reads whole files and replaces them in one step. New content goes into a draft beside the
 * target, is flushed to disk and only then takes the target's name. A failure before that removes
 * the draft and leaves the target as it was.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// Always into a new file: a link planted in the draft's place must not carry the write out of the folder.
bool WriteAndSync(const std::string& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // O_EXCL fails when anything stands at the path, hence the removal first. Only the owner may
    // read or write the new file.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        // The unwritten rest stays in `content`, which makes the result false below.
        if (written <= 0) break;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // The flush must precede the caller's rename, or a crash could leave the new name on missing
    // data.
    const bool synced = content.empty() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file sets only the fail flag of `content`, so it gives an empty string, not none.
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string draft = path + ".new";
    if (WriteAndSync(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Failure(fmt::format("Cannot write {}: {}", path, std::generic_category().message(errno)));
    std::filesystem::remove(draft, ignored);
    return false;
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Failure(fmt::format("Cannot remove {}: {}", path, error.message()));
}

}  // namespace vellmora
