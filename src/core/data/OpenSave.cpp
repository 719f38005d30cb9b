#include "core/data/OpenSave.h"

#include "core/data/StoredKinds.h"
#include "core/store/MemoryDatabase.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// Its documents, which a `Data` may write on without reaching the file.
std::shared_ptr<Database> Snapshot(const Database& db) {
    auto snapshot = std::make_shared<MemoryDatabase>();
    for (const std::string& collection : db.Collections()) {
        for (const std::string& id : db.Ids(collection))
            snapshot->Upsert(collection, id, *db.Find(collection, id));
    }
    return snapshot;
}

/// Null when the save was damaged; it is then closed, untouched.
std::unique_ptr<Data> Load(Storage& storage, const std::string& path, const Gd& gd, DateTime now,
                           const SaveCheck& loads) {
    std::shared_ptr<Database> db;
    try {
        db = storage.Open(path);
        loads(db);
        // Of the file as it was found, before the new run writes anything, and only once it has loaded whole.
        db->KeepGoodCopy(CheckStoredKind);
        return std::make_unique<Data>(gd, db, now);
    } catch (const SaveDamaged& damage) {
        Log::Failure("The save " + path + " is damaged: " + damage.what());
        if (db) db->Abandon();
        return nullptr;
    }
}

SaveOutcome OutcomeOf(std::optional<bool> restored, bool wasMissing) {
    if (!restored) return SaveOutcome::Fine;
    if (!*restored) return SaveOutcome::StartedAnew;
    return wasMissing ? SaveOutcome::Recovered : SaveOutcome::Restored;
}

}  // namespace

OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    Log::Trace(std::string("FILE EXIST TRY: ").append(LogFlag(storage.Exists(path))));
    Log::Trace("FILE PATH: " + path);

    try {
        // From the first look at the files to the open that plays on them, no other copy of the game acts.
        const std::shared_ptr<void> held = storage.Hold(path);
        // As play reads it: the kinds that a collection may hold are more than each of its values reads. A
        // copy takes the save's place only once it has passed this too.
        const SaveCheck loads = [&](const std::shared_ptr<Database>& db) {
            CheckStoredKinds(db);
            const Data loaded(gd, Snapshot(*db), now);
        };
        const Storage::Unfinished unfinished = storage.Resume(path, now, loads, Data::KeptByAWipe());
        std::optional<bool> restored = unfinished.Restored;
        bool wasMissing = unfinished.WasMissing;
        // The save, then the copy, then a new file.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (auto data = Load(storage, path, gd, now, loads)) {
                return {std::move(data), OutcomeOf(restored, wasMissing), unfinished.ForgetThePlayer};
            }
            restored = storage.SetAside(path, now, loads);
            wasMissing = false;
        }
    } catch (const SaveUnavailable& problem) {
        Log::Failure("The save " + path + " is out of reach, so this run is not saved: " + problem.what());
    }
    return {std::make_unique<Data>(gd, std::make_shared<MemoryDatabase>(), now), SaveOutcome::Unavailable};
}

}  // namespace vellmora
