/*
 * Checks that scores and achievements reach the local games service and show correctly on its
 * sheets. StartSignedIn builds a scene, registers seven achievements and signs the player in;
 * calling it again after Kill shows what was kept between runs.
 */
#include "harness/Journey.h"
#include "local/LocalServices.h"

namespace vellmora {

namespace {

class GamesService : public Journey {
protected:
    LocalGames& StartSignedIn() {
        StartScene([](World&) {});
        std::vector<AchievementListing> listings;
        for (const std::string id : {"a", "b", "c", "d", "e", "f", "g"})
            listings.push_back({id, id, id, "ui/star"});
        LocalGames& games = Services().Games;
        games.Initialize(listings, [] {});
        games.Activate();
        games.Authenticate([](bool) {});
        // The sign-in needs a frame to complete before the tests report anything.
        Frame();
        return games;
    }
};

TEST_F(GamesService, KeepsTheBestScoreOfASignedInPlayerBetweenRuns) {
    LocalGames& games = StartSignedIn();
    games.ReportScore(1'234'567, Settings.LeaderboardId, nullptr);
    games.ReportScore(999, Settings.LeaderboardId, nullptr);

    games.RefusesSignIn = true;
    games.Authenticate([](bool) {});
    Frame();
    std::optional<bool> accepted;
    games.ReportScore(9'000'000, Settings.LeaderboardId, [&](bool success) { accepted = success; });
    // The answer never comes from within ReportScore itself, only with the next frame.
    EXPECT_EQ(accepted, std::nullopt);
    Frame();
    EXPECT_EQ(accepted, false);

    Kill();
    StartSignedIn().ShowLeaderboard();
    // Neither the lower 999 nor the 9'000'000 reported after the refused sign-in has replaced the
    // first score.
    EXPECT_EQ(TextOf("LeaderboardSheet/Score"), "$1 234 567");
}

TEST_F(GamesService, ListsCompletedAchievementsFirstAndOffersOnlyTheArrowsThatLeadToAPage) {
    LocalGames& games = StartSignedIn();
    games.ReportProgress("g", 100, nullptr);
    games.ReportProgress("f", 99, nullptr);
    games.ShowAchievements();
    EXPECT_EQ(TextOf("Tally"), "Earned: 1 of 7");
    // The achievement "g" was registered last but comes first as the only completed one; "f" at 99
    // stays locked on the second page.
    EXPECT_EQ(TextOf("Pages"), "g");
    EXPECT_EQ(TextOf("PageNumber"), "1 / 2");
    EXPECT_FALSE(IsVisible("AchievementsSheet/Previous"));

    Tap("AchievementsSheet/Next");
    EXPECT_EQ(TextOf("PageNumber"), "2 / 2");
    EXPECT_TRUE(IsVisible("f/Locked"));
    EXPECT_FALSE(IsVisible("AchievementsSheet/Next"));

    Tap("AchievementsSheet/Previous");
    EXPECT_EQ(TextOf("PageNumber"), "1 / 2");
    EXPECT_TRUE(IsVisible("g/Unlocked"));
    EXPECT_FALSE(IsVisible("AchievementsSheet/Previous"));
    EXPECT_TRUE(IsVisible("AchievementsSheet/Next"));
}

}  // namespace

}  // namespace vellmora
