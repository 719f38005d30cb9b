#pragma once

#include <functional>
#include <vector>

#include "core/data/Data.h"

namespace vellmora {

/// What a player's save holds before the game starts: `Save().PastTutorial().Money(80)`.
class Save {
public:
    using Change = std::function<void(Data&)>;

    /// The terms accepted and the first-run tutorial done, with the first level of the first building. No
    /// discount is on offer, so start-up leads to the main screen.
    Save& PastTutorial();
    Save& Money(double amount);
    /// Exactly that many: the first crystals count as given.
    Save& Crystals(int count);
    Save& Level(ItemInfoTypes type, int index, int level);
    Save& Boosters(BoosterType type, int count);
    /// Anything else. What is changed in place, through `Edit`, needs its `ForceSetSave`.
    Save& With(Change change);

    void ApplyTo(Data& data) const;
    /// Into the save in the folder of a game that is not running. Throws when the game data cannot be read.
    void WriteTo(const std::string& folder, const std::string& gameData, DateTime now) const;
    bool IsEmpty() const { return _changes.empty(); }

private:
    std::vector<Change> _changes;
};

}  // namespace vellmora
