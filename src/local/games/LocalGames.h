#pragma once

#include "local/LocalState.h"
#include "platform/base/Lifetime.h"
#include "platform/online/Games.h"

namespace vellmora {

/// Keeps the best score and the achievements on this machine, and shows them on the sheets
/// "LeaderboardSheet" and "AchievementsSheet". Signing in asks the player nothing.
class LocalGames final : public Games, public Mortal {
public:
    /// While set, signing in fails.
    bool RefusesSignIn = false;

    /// 0 before the first report.
    std::int64_t BestScore(const std::string& leaderboardId) const;
    bool IsUnlocked(const std::string& achievementId) const;

    void Initialize(std::vector<AchievementListing> achievements, std::function<void()> done) override;
    void SetDebugLogEnabled(bool enabled) override { _logging = enabled; }
    void Activate() override { _active = true; }
    bool IsAuthenticated() const override { return _authenticated; }
    void Authenticate(Answer answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) override;
    void ReportProgress(const std::string& achievementId, double percent, Answer answer) override;
    void LoadAchievements(Answer answer) override { Reply(std::move(answer), _authenticated); }
    void ShowLeaderboard() override;
    void ShowAchievements() override;

private:
    void Keep(const std::string& key, const std::string& text);
    void Reply(Answer answer, bool success) const;

    LocalState _state{"games"};
    std::vector<AchievementListing> _achievements;
    bool _logging = false;
    bool _active = false;
    bool _authenticated = false;
};

}  // namespace vellmora
