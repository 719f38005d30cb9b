#include "desktop/storage/SqliteStorage.h"

#include <fmt/chrono.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "desktop/storage/DiskRoom.h"
#include "desktop/storage/FileLock.h"
#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SaveMarks.h"
#include "desktop/storage/SqliteConnection.h"
#include "desktop/storage/SqliteDatabase.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// The file, and the logs that SQLite keeps beside it.
constexpr const char* Suffixes[] = {"", "-wal", "-shm", "-journal"};

/// A rename never puts one file in the place of another.
enum class Renamed { Done, NoSuchFile, PlaceTaken };

/// Whether anything takes the name, a link that leads nowhere too.
bool Stands(const std::string& path) {
    std::error_code unknown;
    return std::filesystem::exists(std::filesystem::symlink_status(path, unknown));
}

bool IsSameFile(const std::string& one, const std::string& other) {
    struct stat first{};
    struct stat second{};
    return lstat(one.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

Renamed Rename(const std::string& from, const std::string& to) {
    FileSteps::Before("rename", from);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Renamed::Done;
    int failed = errno;
    // A file system that cannot rename without replacing can still link.
    if (failed == EINVAL || failed == ENOSYS) failed = link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    // One file under both names: the link just made, or one that a kill left before its unlink.
    if (failed == 0 || (failed == EEXIST && IsSameFile(from, to)))
        failed = unlink(from.c_str()) == 0 ? 0 : errno;
    if (failed == 0) return Renamed::Done;
    if (failed == ENOENT) return Renamed::NoSuchFile;
    if (failed == EEXIST) return Renamed::PlaceTaken;
    throw SaveUnavailable("cannot rename " + from + ": " + std::generic_category().message(failed),
                          FileTrouble(failed, to));
}

void Remove(const std::string& path) {
    FileSteps::Before("remove", path);
    RemoveFile(path);
}

/// True also when the file cannot tell: a save that cannot be read may yet need its copy.
bool HoldsDocuments(const std::string& path) {
    try {
        return !SqliteConnection(path).Run("SELECT 1 FROM documents LIMIT 1").empty();
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

SqliteStorage::~SqliteStorage() {
    for (const auto& db : _open) db->Abandon();
}

bool SqliteStorage::Exists(const std::string& path) const {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

std::shared_ptr<FileLock> SqliteStorage::LockOf(const std::string& path) {
    std::shared_ptr<FileLock> lock = _locks[path].lock();
    if (!lock) {
        lock = std::make_shared<FileLock>(path + ".lock");
        _locks[path] = lock;
    }
    return lock;
}

std::shared_ptr<void> SqliteStorage::Hold(const std::string& path) {
    return LockOf(path);
}

std::shared_ptr<Database> SqliteStorage::Open(const std::string& path) {
    std::erase_if(_open, [](const auto& db) { return !db->IsOpen(); });
    return _open.emplace_back(std::make_shared<SqliteDatabase>(path, LockOf(path)));
}

std::string SqliteStorage::FreeNameAside(const std::string& file, DateTime now) const {
    const std::time_t seconds = now.UnixMilliseconds() / 1000;
    const std::string stamped = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", file, fmt::gmtime(seconds));
    // Free under every suffix, so that the mark alone tells which renames are done.
    const auto taken = [](const std::string& name) {
        return std::ranges::any_of(Suffixes, [&](const char* suffix) { return Stands(name + suffix); });
    };
    std::string aside = stamped;
    for (int number = 2; taken(aside); ++number) aside = fmt::format("{}-{}", stamped, number);
    return aside;
}

bool SqliteStorage::CopyLoads(const std::string& path, DateTime now, const SaveCheck& check) {
    const std::string copy = SqliteDatabase::GoodCopyPath(path);
    // Beside a wipe's mark, a copy is what the player erased.
    if (!Exists(copy) || SaveMarks::IsMark(SqliteDatabase::WipeMarkPath(path))) return false;
    try {
        check(SqliteDatabase::ReadCopy(copy));
        return true;
    } catch (const SaveDamaged& damage) {
        Log::Failure("The last good copy " + copy + " is damaged as well, and is kept: " + damage.what());
        if (Rename(copy, FreeNameAside(copy, now)) == Renamed::PlaceTaken)
            throw SaveUnavailable("cannot set aside the copy " + copy);
        return false;
    }
}

bool SqliteStorage::SetAside(const std::string& path, DateTime now, const SaveCheck& check) {
    // First, since a copy that does not load must neither take the save's place nor be told of as restored.
    CopyLoads(path, now, check);
    // Written before any rename, so that a kill at any later moment leaves a restore that the next start
    // finishes.
    const SaveMarks::Restore restore{FreeNameAside(path, now), Stands(path)};
    const std::string mark = RestoreMarkPath(path);
    if (SaveMarks::IsMark(mark) || !Stands(mark)) {
        if (!FileSteps::WriteMark(mark, SaveMarks::Write(restore)))
            throw SaveUnavailable("cannot mark the restore", FileTrouble(0, mark));
    } else {
        // Stuck without a save for ever would be worse: a kill in the few renames that follow leaves the
        // save told of as missing, and what was set aside under two names.
        Log::Failure("The save " + path +
                     " is restored without its mark, since something that is not one stands in its place");
    }
    return FinishSetAside(path, restore).value_or(false);
}

std::optional<bool> SqliteStorage::FinishSetAside(const std::string& path,
                                                  const SaveMarks::Restore& restore) {
    if (restore.FoundAFile) Rename(path, restore.Aside);
    // Still there: the copy, put in place before a kill, or a file that this restore never set aside. Either
    // stays as it is, with its logs.
    const bool placeFree = !Stands(path);
    if (placeFree) {
        // The logs hold the file's latest progress, and must not be replayed into the file that takes its
        // place.
        for (const char* suffix : Suffixes) {
            if (*suffix != '\0') Rename(path + suffix, restore.Aside + suffix);
        }
    }
    // Beside a wipe's mark, a copy is what the player erased. Renaming works on a full disk too, and the good
    // start that follows makes a new copy.
    const bool erased = SaveMarks::IsMark(SqliteDatabase::WipeMarkPath(path));
    const Renamed copied = erased ? Renamed::NoSuchFile : Rename(SqliteDatabase::GoodCopyPath(path), path);
    SaveMarks::RemoveMark(RestoreMarkPath(path));
    if (copied == Renamed::Done) return true;
    if (placeFree && copied == Renamed::NoSuchFile) return false;
    // The copy, which a kill left in its place.
    if (!erased && copied == Renamed::NoSuchFile) return true;
    Log::Failure("The restore of " + path + " finds a file in the save's place that it did not set aside: " +
                 "the copy is left beside it, and the save opens as it stands");
    return std::nullopt;
}

Storage::Unfinished SqliteStorage::Resume(const std::string& path, DateTime now, const SaveCheck& check,
                                          const std::vector<DocumentAddress>& kept) {
    Unfinished unfinished;
    const std::shared_ptr<FileLock> lock = LockOf(path);
    const std::string wipeMark = SqliteDatabase::WipeMarkPath(path);
    if (const auto text = SaveMarks::ReadMark(wipeMark)) {
        const SaveMarks::Wipe wipe = SaveMarks::ReadWipe(wipeMark, *text);
        FinishWipe(path, wipe, kept);
        unfinished.ForgetThePlayer = wipe.ForgetThePlayer;
    }
    SettleOlderWipe(path);
    const std::string mark = RestoreMarkPath(path);
    std::optional<SaveMarks::Restore> restore;
    if (const auto text = SaveMarks::ReadMark(mark)) {
        restore = SaveMarks::ReadRestore(path, *text);
        if (!restore) {
            Log::Failure("The mark " + mark +
                         " is not one that the game writes; it is removed, and the save " +
                         "opens as it stands");
            SaveMarks::RemoveMark(mark);
        }
    }
    if (restore) {
        unfinished.Restored = FinishSetAside(path, *restore);
        unfinished.WasMissing = !restore->FoundAFile;
    } else if (!Exists(path) && Exists(SqliteDatabase::GoodCopyPath(path)) && !SaveMarks::IsMark(wipeMark)) {
        // Gone, by a kill between the two renames of an older game or by hand: never a first start.
        Log::Failure("The save " + path + " is missing beside its last good copy");
        unfinished.Restored = SetAside(path, now, check);
        unfinished.WasMissing = true;
    }
    return unfinished;
}

void SqliteStorage::FinishWipe(const std::string& path, const SaveMarks::Wipe& wipe,
                               const std::vector<DocumentAddress>& kept) {
    if (wipe.Erased) {
        // Erasing again would erase what was played since.
        Log::Trace("The wipe of the save " + path + " is done but for what it could not remove");
        SqliteDatabase::RemoveCopiesOfErased(path, wipe.ForgetThePlayer);
        return;
    }
    try {
        if (!SqliteDatabase(path, LockOf(path)).Wipe(wipe.ForgetThePlayer, kept)) {
            throw SaveUnavailable("it refuses the wipe that the player asked for", FileTrouble(0, path));
        }
    } catch (const SaveDamaged& damage) {
        // The player asked for all of it to go, and there is nothing in it to read back.
        Log::Failure("The save " + path + " that was being wiped is damaged: " + damage.what());
        for (const char* suffix : Suffixes) Remove(path + suffix);
        SqliteDatabase::RemoveCopiesOfErased(path, wipe.ForgetThePlayer);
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
    const std::string mark = SqliteDatabase::WipeMarkPath(path);
    if (Exists(SqliteDatabase::GoodCopyPath(path)) || Exists(GoodCopy::DraftOf(path))) {
        // A copy of the erased save that would not go: the later starts try again.
        WriteFileAtomically(mark, SaveMarks::Write(SaveMarks::Wipe{false, true}));
    } else {
        SaveMarks::RemoveMark(mark);
    }
}

void SqliteStorage::Commit() {
    for (const auto& db : _open) db->Commit();
}

}  // namespace vellmora
