#include "core/data/OpenSave.h"

#include "core/data/StoredKinds.h"
#include "core/store/MemoryDatabase.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// Null when the save was damaged; it is then closed, untouched.
std::unique_ptr<Data> Load(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    std::shared_ptr<Database> db;
    try {
        db = storage.Open(path);
        CheckStoredKinds(db);
        // Of the file as it was found, before the new run writes anything.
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
        const Storage::Unfinished unfinished = storage.Resume(path, now);
        std::optional<bool> restored = unfinished.Restored;
        bool wasMissing = unfinished.WasMissing;
        // The save, then the copy, then a new file.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (auto data = Load(storage, path, gd, now)) {
                return {std::move(data), OutcomeOf(restored, wasMissing), unfinished.ForgetThePlayer};
            }
            restored = storage.SetAside(path, now);
            wasMissing = false;
        }
    } catch (const SaveUnavailable& problem) {
        Log::Failure("The save " + path + " is out of reach, so this run is not saved: " + problem.what());
    }
    return {std::make_unique<Data>(gd, std::make_shared<MemoryDatabase>(), now), SaveOutcome::Unavailable};
}

}  // namespace vellmora
