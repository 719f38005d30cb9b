#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vellmora {

/// How the games service presents one achievement, in the player's language.
struct AchievementListing {
    std::string Id;
    std::string Title;
    std::string Description;
    /// "atlas/id".
    std::string Icon;
};

/// Leaderboards and achievements, kept for the signed-in player and shown on the service's own screens.
class Games {
public:
    using Answer = std::function<void(bool success)>;

    static constexpr double Complete = 100;

    virtual ~Games() = default;

    virtual void Initialize(std::vector<AchievementListing> achievements, std::function<void()> done) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    /// Makes this the active social platform. Nobody can sign in before.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Answer answer) = 0;

    /// Both fail while nobody is signed in. Their answer may be empty.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Answer answer) = 0;

    virtual void LoadAchievements(Answer answer) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace vellmora
