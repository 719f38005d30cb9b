/*
 * Puts a layer between SQLite and the real disk that counts writes and can make them fail.
 * Methods::Register installs it once as SQLite's default VFS, and every file opened after that is
 * a File whose calls are handed to the real file behind it. Only Write does more: it looks up the
 * current MeteredDisk, asks it whether the path lies in its folder, and then refuses the write or
 * passes it on and counts it. Files refer to the disk only through the shared pointer `current`,
 * so they may be opened before it exists and closed after it has gone.
 */
#include "harness/MeteredDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace vellmora {

namespace {

/// A log frame begins with a header of its own; a commit's last frame names the file's size in pages there.
constexpr int LogFrameHeaderBytes = 24;

// Null while no MeteredDisk exists; writes then pass straight through, uncounted.
MeteredDisk* current = nullptr;
// Set once by Register, before any file can be opened through this layer.
sqlite3_vfs* real = nullptr;

}  // namespace

/// SQLite keeps the real file right behind this one, in the memory that it sized for both.
struct MeteredDisk::File {
    // Must stay the first member: SQLite hands over a pointer to it, and Of casts that to the
    // whole File.
    sqlite3_file Base;
    sqlite3_file* Real;
    /// Valid until the file closes; null for a file without a name.
    const char* Path;

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real; }
};

struct MeteredDisk::Methods {
    static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File& self = File::Of(file);
        // The real file's part starts sizeof(File) bytes in. The room is there because Register
        // asks for both sizes together in szOsFile.
        self.Real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        self.Path = name;
        const int result = real->xOpen(real, name, self.Real, flags, outFlags);
        // SQLite closes a file whose methods are set even when opening it failed. They are
        // therefore set just when the real file has its own, so that a close reaches it exactly
        // when it is needed.
        self.Base.pMethods = self.Real->pMethods != nullptr ? &Table : nullptr;
        return result;
    }

    static int Close(sqlite3_file* file) {
        sqlite3_file* inner = File::RealOf(file);
        const int result = inner->pMethods != nullptr ? inner->pMethods->xClose(inner) : SQLITE_OK;
        file->pMethods = nullptr;
        return result;
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File& self = File::Of(file);
        // Looked up at each write and not kept from the opening, so a file left open follows
        // whichever disk exists now.
        MeteredDisk* disk = current;
        const char* name = disk != nullptr ? disk->NameOf(self.Path) : nullptr;
        // Refused before the real disk is reached, so nothing is written or counted. Files outside
        // the folder have no name here and never meet a fault.
        if (name != nullptr && disk->Breaks == Fault::Full) return SQLITE_FULL;
        if (name != nullptr && disk->Breaks == Fault::Failing) return SQLITE_IOERR_WRITE;
        const int result = self.Real->pMethods->xWrite(self.Real, data, amount, offset);
        if (result != SQLITE_OK || name == nullptr) return result;
        // Adds up the bytes of every write, so a page written twice counts twice.
        disk->_written[name] += static_cast<std::uint64_t>(amount);
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Bytes 4 to 7 of a frame's header hold the database size in pages for a commit and zero
        // for other frames. A commit that leaves 3 pages has 0, 0, 0, 3 there, and joining them
        // with "or" gives 3, so it counts. The check on the length keeps page contents, written
        // separately, from being read as a header.
        if (amount == LogFrameHeaderBytes && std::strstr(name, "-wal") != nullptr &&
            (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0) {
            ++disk->_commits;
        }
        return result;
    }

    // The rest passes straight on.
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return File::RealOf(f)->pMethods->xRead(File::RealOf(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return File::RealOf(f)->pMethods->xTruncate(File::RealOf(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        return File::RealOf(f)->pMethods->xSync(File::RealOf(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return File::RealOf(f)->pMethods->xFileSize(File::RealOf(f), size);
    }
    static int Lock(sqlite3_file* f, int level) {
        return File::RealOf(f)->pMethods->xLock(File::RealOf(f), level);
    }
    static int Unlock(sqlite3_file* f, int level) {
        return File::RealOf(f)->pMethods->xUnlock(File::RealOf(f), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return File::RealOf(f)->pMethods->xCheckReservedLock(File::RealOf(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return File::RealOf(f)->pMethods->xFileControl(File::RealOf(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return File::RealOf(f)->pMethods->xSectorSize(File::RealOf(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return File::RealOf(f)->pMethods->xDeviceCharacteristics(File::RealOf(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return File::RealOf(f)->pMethods->xShmMap(File::RealOf(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return File::RealOf(f)->pMethods->xShmLock(File::RealOf(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { File::RealOf(f)->pMethods->xShmBarrier(File::RealOf(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return File::RealOf(f)->pMethods->xShmUnmap(File::RealOf(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return File::RealOf(f)->pMethods->xFetch(File::RealOf(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return File::RealOf(f)->pMethods->xUnfetch(File::RealOf(f), offset, page);
    }

    // The entries are matched by position, so their order must follow sqlite3_io_methods. Version
    // 3 tells SQLite that the shared memory calls, which a write-ahead log uses, and the two fetch
    // calls are present.
    static constexpr sqlite3_io_methods Table{3,
                                              Close,
                                              Read,
                                              Write,
                                              Truncate,
                                              Sync,
                                              FileSize,
                                              Lock,
                                              Unlock,
                                              CheckReservedLock,
                                              FileControl,
                                              SectorSize,
                                              DeviceCharacteristics,
                                              ShmMap,
                                              ShmLock,
                                              ShmBarrier,
                                              ShmUnmap,
                                              Fetch,
                                              Unfetch};

    /// Registered once, as the process's default, and never taken away: open files point into it.
    static void Register() {
        static std::once_flag once;
        std::call_once(once, [] {
            // Null asks for the default VFS. This has to come before the registration below, after
            // which the default would be this layer and its calls would lead back to itself.
            real = sqlite3_vfs_find(nullptr);
            if (real == nullptr || real->iVersion < 2)
                throw std::runtime_error("SQLite has no disk to meter");
            // Static because SQLite keeps the pointer it is given. Starting from a copy keeps the
            // real disk's other calls, such as those for time and randomness.
            static sqlite3_vfs metered = *real;
            // Lowered to 2 if the real one is newer, so SQLite does not use the system call
            // entries that version 3 adds.
            metered.iVersion = 2;
            // SQLite allocates this many bytes for each file: this layer's part, then the real
            // one's.
            metered.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
            metered.zName = "metered";
            metered.pAppData = nullptr;
            metered.xOpen = Open;
            // The real disk's own calls may read their disk's data.
            metered.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
                return real->xDelete(real, name, sync);
            };
            metered.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
                return real->xAccess(real, name, flags, out);
            };
            metered.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
                return real->xFullPathname(real, name, size, out);
            };
            // The 1 makes it the default, so connections that name no VFS use it too.
            if (sqlite3_vfs_register(&metered, 1) != SQLITE_OK)
                throw std::runtime_error("SQLite refused the metered disk");
        });
    }
};

// The slash ends the prefix, so a folder "save" does not also claim files in "saves".
MeteredDisk::MeteredDisk(std::string folder) : _folder(std::move(folder) + "/") {
    // A constructor that throws runs no destructor, so the disk already in place stays current.
    if (current != nullptr) throw std::logic_error("One metered disk at a time");
    Methods::Register();
    current = this;
}

MeteredDisk::~MeteredDisk() {
    current = nullptr;
}

const char* MeteredDisk::NameOf(const char* path) const {
    if (path == nullptr || std::strncmp(path, _folder.c_str(), _folder.size()) != 0) return nullptr;
    // Points into the path itself and lives only as long as it does. With the folder "/tmp/a",
    // "/tmp/a/game.db-wal" gives "game.db-wal".
    return path + _folder.size();
}

std::uint64_t MeteredDisk::BytesWritten(const std::string& name) const {
    const auto found = _written.find(name);
    return found != _written.end() ? found->second : 0;
}

// Clears the counts alone; a fault set in Breaks stays in force.
void MeteredDisk::ResetCounts() {
    _written.clear();
    _commits = 0;
}

}  // namespace vellmora
