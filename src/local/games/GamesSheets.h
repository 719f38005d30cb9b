#pragma once

#include "platform/online/Games.h"

namespace vellmora {

struct AchievementRow {
    AchievementListing Listing;
    bool Unlocked = false;
};

void OpenLeaderboardSheet(std::int64_t bestScore);

/// A page at a time, the unlocked ones first.
void OpenAchievementsSheet(std::vector<AchievementRow> rows);

}  // namespace vellmora
