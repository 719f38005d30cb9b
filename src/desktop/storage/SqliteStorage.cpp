#include "desktop/storage/SqliteStorage.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <filesystem>

#include "desktop/storage/SqliteConnection.h"
#include "desktop/storage/SqliteDatabase.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// The file, and the logs that SQLite keeps beside it.
constexpr const char* Suffixes[] = {"", "-wal", "-shm", "-journal"};

/// False when there is no such file.
bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error == std::errc::no_such_file_or_directory) return false;
    if (error) throw SaveUnavailable("cannot rename " + from + ": " + error.message());
    return true;
}

/// True also when the file cannot tell: a save that cannot be read may yet need its copy.
bool HoldsDocuments(const std::string& path) {
    try {
        return !SqliteConnection(path).Run("SELECT 1 FROM documents LIMIT 1").empty();
    } catch (const std::exception&) {
        return true;
    }
}

/// Whether the restore's mark says that a file stood in the save's place when the restore began.
bool FoundAFile(const std::string& plan) {
    const std::size_t end = plan.find('\n');
    return end != std::string::npos && plan.substr(end + 1) == "file";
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

bool SqliteStorage::SetAside(const std::string& path, DateTime now) {
    const std::time_t seconds = now.UnixMilliseconds() / 1000;
    const std::string stamped = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", path, fmt::gmtime(seconds));
    // Free under every suffix, so that the mark alone tells which renames are done.
    const auto taken = [this](const std::string& name) {
        return std::ranges::any_of(Suffixes, [&](const char* suffix) { return Exists(name + suffix); });
    };
    std::string aside = stamped;
    for (int number = 2; taken(aside); ++number) aside = fmt::format("{}-{}", stamped, number);

    // Written first, so that a kill at any later moment leaves a restore that the next start finishes.
    const std::string plan = aside + '\n' + (Exists(path) ? "file" : "none");
    if (!WriteFileAtomically(RestoreMarkPath(path), plan)) throw SaveUnavailable("cannot mark the restore");
    return FinishSetAside(path, plan);
}

bool SqliteStorage::FinishSetAside(const std::string& path, const std::string& plan) {
    const std::string aside = plan.substr(0, plan.find('\n'));
    // Without it, the file in its place once the mark is found is the copy, already restored.
    const bool hadFile = FoundAFile(plan);
    // The logs hold the file's latest progress, and must not be replayed into the file that takes its place.
    for (const char* suffix : Suffixes) {
        if (*suffix == '\0' && !hadFile) continue;
        if (!Exists(aside + suffix)) Rename(path + suffix, aside + suffix);
    }
    // Renaming works on a full disk too, and the good start that follows makes a new copy.
    Rename(SqliteDatabase::GoodCopyPath(path), path);
    const bool restored = Exists(path);
    RemoveFile(RestoreMarkPath(path));
    return restored;
}

Storage::Unfinished SqliteStorage::Resume(const std::string& path, DateTime now) {
    Unfinished unfinished;
    if (const auto wipe = ReadFile(SqliteDatabase::WipeMarkPath(path))) {
        const bool forget = *wipe == "forget";
        unfinished.ForgetThePlayer = FinishWipe(path, forget) && forget;
    }
    const FileLock lock(path + ".lock");
    SettleOlderWipe(path);
    if (const auto plan = ReadFile(RestoreMarkPath(path))) {
        unfinished.Restored = FinishSetAside(path, *plan);
        unfinished.WasMissing = !FoundAFile(*plan);
    } else if (!Exists(path) && Exists(SqliteDatabase::GoodCopyPath(path))) {
        // Gone, by a kill between the two renames of an older game or by hand: never a first start.
        Log::Failure("The save " + path + " is missing beside its last good copy");
        unfinished.Restored = SetAside(path, now);
        unfinished.WasMissing = true;
    }
    return unfinished;
}

bool SqliteStorage::FinishWipe(const std::string& path, bool forgetThePlayer) {
    try {
        return SqliteDatabase(path).Wipe(forgetThePlayer);
    } catch (const SaveDamaged& damage) {
        // The player asked for all of it to go, and there is nothing in it to read back.
        Log::Failure("The save " + path + " that was being wiped is damaged: " + damage.what());
        for (const char* suffix : Suffixes) RemoveFile(path + suffix);
        for (const std::string& copy : {SqliteDatabase::GoodCopyPath(path), GoodCopy::DraftOf(path)}) {
            RemoveFile(copy);
        }
        if (!forgetThePlayer) RemoveFile(SqliteDatabase::WipeMarkPath(path));
        return true;
    }
}

void SqliteStorage::SettleOlderWipe(const std::string& path) const {
    // Before the wipe's mark, a wipe set the copy aside under this name until the save was emptied, and a
    // kill could leave it there for good. Beside a save that still holds documents the wipe never reached its
    // delete, so the copy goes back; beside an emptied one it is all that is left of what the player erased.
    const std::string copy = SqliteDatabase::GoodCopyPath(path);
    const std::string aside = copy + ".aside";
    if (!Exists(aside)) return;
    if (!Exists(copy) && (!Exists(path) || HoldsDocuments(path))) {
        Rename(aside, copy);
    } else {
        RemoveFile(aside);
    }
}

void SqliteStorage::EndWipe(const std::string& path) {
    RemoveFile(SqliteDatabase::WipeMarkPath(path));
}

void SqliteStorage::Commit() {
    for (const auto& db : _open) db->Commit();
}

}  // namespace vellmora
