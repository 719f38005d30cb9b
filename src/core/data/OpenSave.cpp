#include "core/data/OpenSave.h"

#include "core/store/MemoryDatabase.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

template <class T>
void ReadAll(const std::shared_ptr<Database>& db, const std::string& collection) {
    for (const std::string& id : db->Ids(collection)) SavedValue<T>(db, collection, id).Read();
}

/// Flags, revenue buckets and the analytics hub's own values are first read when the game already runs, too
/// late to fall back on the copy.
void CheckValuesReadLater(const std::shared_ptr<Database>& db) {
    for (const char* flags : {"flags", "achievements", "onceusedinapps"}) ReadAll<bool>(db, flags);
    ReadAll<double>(db, "doubles");
    ReadAll<DateTime>(db, "date");
    ReadAll<TimeSpan>(db, "span");
    SavedValue<int>(db, "ints", "sessionId").Read();
}

/// Null when the save was damaged; it is then set aside.
std::unique_ptr<Data> LoadOrSetAside(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    std::shared_ptr<Database> db;
    try {
        db = storage.Open(path);
        CheckValuesReadLater(db);
        auto data = std::make_unique<Data>(gd, db, now);
        db->KeepGoodCopy();
        return data;
    } catch (const SaveDamaged& damage) {
        Log::Failure("The save " + path + " is damaged: " + damage.what());
        if (db) db->Abandon();
        storage.SetAside(path, now);
        return nullptr;
    }
}

}  // namespace

OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    Log::Trace(std::string("FILE EXIST TRY: ").append(LogFlag(storage.Exists(path))));
    Log::Trace("FILE PATH: " + path);

    const auto load = [&] { return LoadOrSetAside(storage, path, gd, now); };
    try {
        if (auto data = load()) return {std::move(data), SaveOutcome::Fine};
        if (storage.RestoreGoodCopy(path)) {
            if (auto data = load()) return {std::move(data), SaveOutcome::Restored};
        }
        if (auto data = load()) return {std::move(data), SaveOutcome::StartedAnew};
    } catch (const SaveUnavailable& problem) {
        Log::Failure("The save " + path + " is out of reach, so this run is not saved: " + problem.what());
    }
    return {std::make_unique<Data>(gd, std::make_shared<MemoryDatabase>(), now), SaveOutcome::Unavailable};
}

}  // namespace vellmora
