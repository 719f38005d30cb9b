/*
 * Puts the game on small data whose automatic offers are pushed out to Never, then supplies the
 * steps that ad tests share. Tune rewrites the data as text, so it has to come before Play, which
 * starts the game. After that, the network and ad service switches shape what a press can lead to.
 */
#include "ads/AdJourney.h"

#include <nlohmann/json.hpp>

#include "ads/Iron.h"
#include "economy/safe/SafeController.h"
#include "local/ads/HouseAds.h"

namespace vellmora {

AdJourney::AdJourney() {
    UseSmallGameData();
    for (const char* timer : {"/BasicAdsInfo/FirstRewardCooldown", "/BasicAdsInfo/InterstitialCooldown",
                              "/BasicData/TImerStartPrestigeTutorial", "/BasicData/TimerBoostersBanner"}) {
        Tune(timer, Never);
    }
}

void AdJourney::Tune(const std::string& pointer, int value) {
    // The constructor calls UseSmallGameData first because at() throws when GameData.json has not
    // been replaced.
    std::string& text = Resources.Replaced.at("GameData.json");
    auto document = nlohmann::ordered_json::parse(text);
    // A pointer to a missing key throws here, so a misspelt name cannot quietly add a new entry.
    document.at(nlohmann::ordered_json::json_pointer(pointer)) = value;
    text = document.dump();
}

void AdJourney::Play(Save save) {
    Start(save.PastTutorial());
    SafeController::SetDeferredShow(Never);
    Wait(1.5);
}

void AdJourney::GoOffline() {
    Network.Reachable = false;
    Wait(1.2);
}

void AdJourney::RunOutOfAds() {
    // Set before the network returns, so that a load tried on reconnecting finds nothing.
    Services().Ads.NoFill = true;
    GoOffline();
    Network.Reachable = true;
    Wait(0.6);
}

void AdJourney::WatchVideo() {
    WaitForVisible("VideoSheet/Card", 5);
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    Wait(HouseVideoSeconds + 0.5);
}

std::vector<std::string> AdJourney::VideoStatuses(const std::string& reward) {
    Frame();
    std::vector<std::string> statuses;
    for (const JournalEntry& entry : Services().Analytics.Events.Named("Advertisment")) {
        if (entry["reward"] == reward) statuses.push_back(entry["status"]);
    }
    return statuses;
}

void AdJourney::ExpectMainScreenAnswers() {
    WaitForState("GameState", 5);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("BlackScreen"));
    EXPECT_FALSE(Iron::Instance->AdOn);
    EXPECT_GT(Audio.VolumeOf("main_theme"), 0);
    const double before = Money();
    Swipe();
    Wait(0.5);
    EXPECT_GT(Money(), before);
}

}  // namespace vellmora
