/*
 * Keeps scores and achievements as text entries in one local state, with a key prefix for each
 * kind. Signing in decides whether reports are kept and whether the sheets open. Answers are
 * posted to the engine and do not run inside the call that asked for them.
 */
#include "local/games/LocalGames.h"

#include <charconv>

#include "local/games/GamesSheets.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "platform/engine/Engine.h"

namespace vellmora {

namespace {

std::string ScoreKey(const std::string& leaderboardId) {
    return "score " + leaderboardId;
}

std::string AchievementKey(const std::string& achievementId) {
    return "achievement " + achievementId;
}

}  // namespace

std::int64_t LocalGames::BestScore(const std::string& leaderboardId) const {
    // A missing entry or text that is no number gives 0, since std::from_chars leaves the score
    // untouched when it fails.
    const std::string text = _state.Find(ScoreKey(leaderboardId)).value_or("");
    std::int64_t score = 0;
    std::from_chars(text.data(), text.data() + text.size(), score);
    return score;
}

bool LocalGames::IsUnlocked(const std::string& achievementId) const {
    return _state.Has(AchievementKey(achievementId));
}

void LocalGames::Initialize(std::vector<AchievementListing> achievements, std::function<void()> done) {
    _achievements = std::move(achievements);
    Engine::Current().Post(WhileAlive(std::move(done)));
}

void LocalGames::Authenticate(Answer answer) {
    Engine::Current().Post(WhileAlive([this, answer = std::move(answer)] {
        // Both flags are read when the posted call runs, so an Activate made in between still
        // counts. A later attempt that fails also ends an earlier sign-in.
        _authenticated = _active && !RefusesSignIn;
        answer(_authenticated);
    }));
}

void LocalGames::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
    // Only a higher score is written, and the first one must be above 0. A lower score still gets
    // a successful answer, because the answer tells only whether the player is signed in.
    if (_authenticated && score > BestScore(leaderboardId))
        Keep(ScoreKey(leaderboardId), std::to_string(score));
    Reply(std::move(answer), _authenticated);
}

void LocalGames::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
    // Partial progress is not stored, though it is answered as a success when signed in.
    if (_authenticated && percent >= Complete) Keep(AchievementKey(achievementId), "unlocked");
    Reply(std::move(answer), _authenticated);
}

void LocalGames::ShowLeaderboard() {
    if (_authenticated) OpenLeaderboardSheet(BestScore(Device().Settings.LeaderboardId));
}

void LocalGames::ShowAchievements() {
    if (!_authenticated) return;
    std::vector<AchievementRow> rows;
    rows.reserve(_achievements.size());
    for (const AchievementListing& listing : _achievements) rows.push_back({listing, IsUnlocked(listing.Id)});
    OpenAchievementsSheet(std::move(rows));
}

void LocalGames::Keep(const std::string& key, const std::string& text) {
    if (_logging) Log::Trace("Games: " + key + " " + text);
    _state.Set(key, text);
    _state.Save();
}

// The result is fixed at the time of the call, not when the answer runs. An empty answer is
// allowed and posts nothing.
void LocalGames::Reply(Answer answer, bool success) const {
    if (answer)
        Engine::Current().Post(WhileAlive([answer = std::move(answer), success] { answer(success); }));
}

}  // namespace vellmora
