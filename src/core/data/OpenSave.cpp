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

/// The run's state on a save that loads, with the game data that the save is played with.
struct Played {
    std::unique_ptr<Data> State;
    const Gd* GameData = nullptr;
};

Played Play(const std::shared_ptr<Database>& db, const Gd& offered, const ChooseGameData& choose,
            DateTime now) {
    const Gd& gd = choose ? choose(Data(offered, Snapshot(*db), now)) : offered;
    return {std::make_unique<Data>(gd, db, now), &gd};
}

/// No state when the save was damaged; it is then closed, untouched.
Played Load(Storage& storage, const std::string& path, const Gd& offered, const ChooseGameData& choose,
            DateTime now, const SaveCheck& loads) {
    std::shared_ptr<Database> db;
    try {
        db = storage.Open(path);
        loads(db);
        // Of the file as it was found, before the new run writes anything, and only once it has loaded whole.
        db->KeepGoodCopy(CheckStoredKind);
        return Play(db, offered, choose, now);
    } catch (const SaveDamaged& damage) {
        Log::Failure("The save " + path + " is damaged: " + damage.what());
        if (db) db->Abandon();
        return {};
    }
}

/// On a save in memory, which nothing of the run reaches the file from.
OpenedSave Unsaved(const Gd& offered, const ChooseGameData& choose, DateTime now, SaveOutcome why) {
    Played played = Play(std::make_shared<MemoryDatabase>(), offered, choose, now);
    return {std::move(played.State), why, false, played.GameData};
}

SaveOutcome OutcomeOf(std::optional<bool> restored, bool wasMissing) {
    if (!restored) return SaveOutcome::Fine;
    if (!*restored) return SaveOutcome::StartedAnew;
    return wasMissing ? SaveOutcome::Recovered : SaveOutcome::Restored;
}

}  // namespace

OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    return OpenSave(storage, path, gd, {}, now);
}

OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& offered,
                    const ChooseGameData& choose, DateTime now) {
    Log::Trace(std::string("FILE EXIST TRY: ").append(LogFlag(storage.Exists(path))));
    Log::Trace("FILE PATH: " + path);

    try {
        // From the first look at the files to the open that plays on them, no other copy of the game acts.
        const std::shared_ptr<void> held = storage.Hold(path);
        // As play reads it: the kinds that a collection may hold are more than each of its values reads. A
        // copy takes the save's place only once it has passed this too.
        const SaveCheck loads = [&](const std::shared_ptr<Database>& db) {
            CheckStoredKinds(db);
            const Data loaded(offered, Snapshot(*db), now);
        };
        const Storage::Unfinished unfinished = storage.Resume(path, now, loads, Data::KeptByAWipe());
        std::optional<bool> restored = unfinished.Restored;
        bool wasMissing = unfinished.WasMissing;
        // The save, then the copy, then a new file.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (Played played = Load(storage, path, offered, choose, now, loads); played.State) {
                return {std::move(played.State), OutcomeOf(restored, wasMissing), unfinished.ForgetThePlayer,
                        played.GameData};
            }
            restored = storage.SetAside(path, now, loads);
            wasMissing = false;
        }
    } catch (const SaveUnavailable& problem) {
        Log::Failure("The save " + path + " is out of reach, so this run is not saved: " + problem.what());
        // Told as such, since it is the one cause that the player can mend by making room.
        if (problem.Why() == SaveTrouble::DiskFull)
            return Unsaved(offered, choose, now, SaveOutcome::DiskFull);
    }
    return Unsaved(offered, choose, now, SaveOutcome::Unavailable);
}

}  // namespace vellmora
