/*
 * Passes achievements to the games service: a list of those that have an id there, single reports,
 * and a repeat of those marked in the saved data.
 */
#include "flow/achievements/ShowAchievement.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "platform/online/Online.h"

namespace vellmora {

std::vector<AchievementListing> ShowAchievement::Listings() {
    std::vector<AchievementListing> listings;
    for (const auto& [type, name] : EnumMembers<AchievementType>) {
        const AchieveInfo& info = TheGd().AchieveInfos.At(type);
        if (info.gpId.empty()) continue;
        // A member named `swipe` gives the text keys "achievement.swipe" and
        // "achievement.swipe.desc".
        const std::string key = "achievement." + std::string(name);
        listings.push_back({.Id = info.gpId,
                            .Title = Gd::Localize(key),
                            .Description = Gd::Localize(key + ".desc"),
                            .Icon = "achievements/" + info.IconId});
    }
    return listings;
}

void ShowAchievement::Report(AchievementType type) {
    // No callback is passed, so a refusal goes unnoticed here and the mark in the saved data
    // stays.
    Online<Games>().ReportProgress(TheGd().AchieveInfos.At(type).gpId, Games::Complete, nullptr);
}

void ShowAchievement::Prepare() {
    for (const auto& member : EnumMembers<AchievementType>) {
        if (TheData().Achievements.Is(member.Value)) Report(member.Value);
    }
}

}  // namespace vellmora
