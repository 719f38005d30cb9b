#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/data/Data.h"

namespace vellmora {

/// What became of the save at a start. The player is told of everything but `Fine`.
enum class SaveOutcome {
    /// Also a first start.
    Fine,
    /// It was damaged and is set aside; the last good copy took its place.
    Restored,
    /// It was missing, and the last good copy took its place.
    Recovered,
    /// It was damaged and is set aside, and there was no copy that loads.
    StartedAnew,
    /// It is locked or out of reach, and untouched. This run starts from nothing and is not saved.
    Unavailable,
    /// As `Unavailable`, since the disk has no room left, or no inode for the files that the save needs.
    DiskFull,
};

/// Whether the run plays on the save, rather than on nothing that lasts.
inline bool IsSaved(SaveOutcome outcome) {
    return outcome != SaveOutcome::Unavailable && outcome != SaveOutcome::DiskFull;
}

struct OpenedSave {
    std::unique_ptr<vellmora::Data> Data;
    SaveOutcome Outcome = SaveOutcome::Fine;
    /// A wipe of all data has erased the save, and the online services are yet to forget the player.
    bool ForgetThePlayer = false;
    /// What `Data` plays with.
    const Gd* GameData = nullptr;
};

/// Given the save that is going to be played, as the offered game data reads it, the game data to play it
/// with.
using ChooseGameData = std::function<const Gd&(const Data& save)>;

/// Always gives a `Data` to play on, and never overwrites or deletes a file that it could not read. First
/// finishes what a kill cut short, so that a restore is told of even when the kill came before its end. A
/// good start refreshes the last good copy.
OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& gd, DateTime now);
/// The same, with game data that depends on the save: `choose` is shown the save that is played once every
/// restore is done, and `Data` is built with what it gives. The save is shown on a copy in memory, so that
/// the offered data writes nothing to it.
OpenedSave OpenSave(Storage& storage, const std::string& path, const Gd& offered,
                    const ChooseGameData& choose, DateTime now);

}  // namespace vellmora
