#include "core/data/OpenSave.h"

#include "core/data/StoredKinds.h"
#include "core/store/MemoryDatabase.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

/// Null when the save was damaged; it is then set aside.
std::unique_ptr<Data> LoadOrSetAside(Storage& storage, const std::string& path, const Gd& gd, DateTime now) {
    std::shared_ptr<Database> db;
    try {
        db = storage.Open(path);
        CheckStoredKinds(db);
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
