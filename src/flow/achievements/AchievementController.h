#pragma once

#include "core/gamedata/Enums.h"
#include "core/reactive/ConnectionCollector.h"

namespace vellmora {

template <class TValue>
class Observable;

/// Watches the saved state, and marks and reports each achievement when it is first reached.
class AchievementController {
public:
    /// Arms a watch for every achievement not yet reached, and reports the reached ones again.
    void Init();

    /// Marks and reports one. An achievement without an id at the games service is left alone.
    void ShowAchievement(AchievementType type);

private:
    template <class TValue>
    void WatchValue(AchievementType type, Observable<TValue>& value, double threshold);
    void WatchLevels(AchievementType type, std::initializer_list<ItemInfoTypes> categories,
                     const std::function<bool()>& isReached);

    ConnectionCollector _watches;
};

}  // namespace vellmora
