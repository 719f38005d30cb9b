#include "desktop/storage/SqliteStorage.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "desktop/storage/SqliteDatabase.h"

namespace vellmora {

namespace {

/// False when there is no such file.
bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error == std::errc::no_such_file_or_directory) return false;
    if (error) throw SaveUnavailable("cannot rename " + from + ": " + error.message());
    return true;
}

}  // namespace

SqliteStorage::~SqliteStorage() {
    for (const auto& db : _open) db->Abandon();
}

bool SqliteStorage::Exists(const std::string& path) const {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

std::shared_ptr<Database> SqliteStorage::Open(const std::string& path) {
    std::erase_if(_open, [](const auto& db) { return !db->IsOpen(); });
    return _open.emplace_back(std::make_shared<SqliteDatabase>(path));
}

void SqliteStorage::SetAside(const std::string& path, DateTime now) {
    const std::time_t seconds = now.UnixMilliseconds() / 1000;
    const std::string stamped = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", path, fmt::gmtime(seconds));
    std::string aside = stamped;
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}-{}", stamped, number);

    // The logs hold the file's latest progress, and must not be replayed into the file that takes its place.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) Rename(path + suffix, aside + suffix);
}

bool SqliteStorage::RestoreGoodCopy(const std::string& path) {
    // Renaming works on a full disk too, and the good start that follows makes a new copy.
    return Rename(SqliteDatabase::GoodCopyPath(path), path);
}

void SqliteStorage::Commit() {
    for (const auto& db : _open) db->Commit();
}

}  // namespace vellmora
