#pragma once

#include <vector>

#include "core/gamedata/Enums.h"
#include "platform/online/Games.h"

namespace vellmora {

/// The game shows no achievement itself: this is what it tells the games service, which does.
class ShowAchievement {
public:
    /// Every achievement that has an id at the service.
    static std::vector<AchievementListing> Listings();

    static void Report(AchievementType type);
    /// Reports every reached achievement again, since an earlier report may have been refused.
    static void Prepare();
};

}  // namespace vellmora
