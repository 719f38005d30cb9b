#pragma once

#include <functional>
#include <string>

#include "ads/video/VideoRequest.h"
#include "events/ending/EndScreen.h"

namespace vellmora {

class AddCrystalsScreen;
struct EventRun;
class MessageScreen;

/// The victory and fail screens: what the event pays, the offers to multiply that or to try the lost step
/// again, and the way out.
///
/// A screen takes one choice at a time: its buttons rest from a press until the screen is offered again.
class EventEnding {
public:
    EventEnding(EventRun& run, const VictoryScreenElements& victory, const FailScreenElements& fail,
                MessageScreen& message, AddCrystalsScreen& addCrystals);

    /// The player leaves, with the run's reward.
    std::function<void()> OnStop;
    /// The player has earned another try at the lost step.
    std::function<void()> OnRepeat;

    /// Once the saved data is there.
    void BindCrystals();
    void SetVictoryScreen();
    void SetFailScreen();
    void Hide() const;

private:
    void OnChoice(const EndScreen& screen, Button& button, std::function<void()> action);
    void CalculateReward(bool win);

    void BuyDoubleReward();
    void AdDoubleReward();
    void Multiply(double factor, const std::string& source);
    void RepeatScene();
    void AdRepeatScene();
    void RepeatSceneLogic();

    /// When the player has too few crystals, offers a pack and then runs `showAgain`.
    bool TryPay(std::int64_t cost, const std::string& purpose, std::function<void()> showAgain);
    void ShowAd(const EndScreen& screen, AdRewardEventType purpose,
                std::function<void(bool rewarded)> onResult);

    EventRun& _run;
    VictoryScreenElements _victory;
    FailScreenElements _fail;
    MessageScreen& _message;
    AddCrystalsScreen& _addCrystals;
    VideoRequest _video;
    ConnectionCollector _connections;
};

}  // namespace vellmora
