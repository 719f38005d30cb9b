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
    bool IsEmpty() const { return _changes.empty(); }

private:
    std::vector<Change> _changes;
};

}  // namespace vellmora
