/*
 * Runs the end of an event: it works out the reward, shows the victory or fail screen, and turns
 * the player's one choice into OnStop or OnRepeat. A press disables the screen's buttons, and each
 * path then either leaves, repeats the step or makes them pressable again. Crystal offers go
 * through TryPay and video offers through ShowAd. The reward lives in the shared _run, where
 * Multiply changes it before OnStop is called, so the owner has to set both callbacks before a
 * button can be pressed.
 */
#include "events/ending/EventEnding.h"

#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "events/EventRun.h"
#include "events/ending/AddCrystalsScreen.h"
#include "events/ending/MessageScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "services/analytics/Loco.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

std::string Points(double points, const std::string& sign = {}) {
    return R"(<sprite="prestige_res" index=0>)" + sign + Utils::ShortStringCeiling(points);
}

}  // namespace

EventEnding::EventEnding(EventRun& run, const VictoryScreenElements& victory, const FailScreenElements& fail,
                         MessageScreen& message, AddCrystalsScreen& addCrystals)
    : _run(run), _victory(victory), _fail(fail), _message(message), _addCrystals(addCrystals) {
    // The members are passed here, not the constructor's parameters, because OnChoice keeps a
    // reference to the screen for as long as the button can be clicked.
    OnChoice(_victory, _victory.Exit, [this] { OnStop(); });
    OnChoice(_victory, _victory.ForCrystals, [this] { BuyDoubleReward(); });
    OnChoice(_victory, _victory.ForVideo, [this] { AdDoubleReward(); });
    OnChoice(_fail, _fail.Exit, [this] { OnStop(); });
    OnChoice(_fail, _fail.ForCrystals, [this] { RepeatScene(); });
    OnChoice(_fail, _fail.ForVideo, [this] { AdRepeatScene(); });
    Hide();
}

void EventEnding::OnChoice(const EndScreen& screen, Button& button, std::function<void()> action) {
    OnClickWithSound(button, [&screen, action = std::move(action)] {
        // The buttons are disabled before the action runs, since the action may itself make them
        // pressable again.
        screen.SetPressable(false);
        action();
    });
}

void EventEnding::BindCrystals() {
    _connections += _victory.BindCrystals();
    _connections += _fail.BindCrystals();
}

void EventEnding::SetVictoryScreen() {
    // This also runs when the player returns from the crystal offer. The reward is worked out
    // afresh then, and nothing has multiplied it yet, because TryPay failed before Multiply.
    CalculateReward(true);
    _victory.VictoryCountText.SetValue(Points(_run.Reward));
    _victory.AdCountText.SetValue(Points(_run.Reward * _run.Info->ModRewardAd));
    _victory.CrystalsCountText.SetValue(Points(_run.Reward * _run.Info->ModRewardCrystals));
    _victory.Show("crystalsprite1", _run.Info->CostDoubleCrystals);
    SaveEventWindow(EventWindow::Victory);
}

void EventEnding::SetFailScreen() {
    CalculateReward(false);
    _fail.PrestigeRewardText.SetValue(Points(_run.Reward, _run.Reward > 0 ? " + " : ""));
    _fail.Show("bcrystalsprite1", _run.Info->Scenes.At(_run.Step).CostRepeatCrystals);
    SaveEventWindow(EventWindow::Fail);
}

void EventEnding::Hide() const {
    _victory.GO.SetActive(false);
    _fail.GO.SetActive(false);
}

void EventEnding::CalculateReward(bool win) {
    const EventProgress progress = EventProgress::Current();
    // A lost step does not count: failing at step 3 pays for the steps up to 2, while winning at
    // step 3 includes it.
    _run.Reward = progress.UnpaidReward(_run.Id, win ? _run.Step : _run.Step - 1);
    // Reports go by the name of the event whose rewards are paid.
    _run.Name = progress.RewardSource(_run.Id).Name;
}

void EventEnding::BuyDoubleReward() {
    const std::string purpose = "event add prestige";
    // On false the player stays: SetVictoryScreen is run later by the crystal offer and frees the
    // buttons. Buying a pack does not pay for this choice, which has to be pressed again.
    if (!TryPay(_run.Info->CostDoubleCrystals, purpose, [this] { SetVictoryScreen(); })) return;
    Multiply(_run.Info->ModRewardCrystals, purpose);
    OnStop();
}

void EventEnding::AdDoubleReward() {
    ShowAd(_victory, AdRewardEventType::EventAddReward, [this](bool rewarded) {
        if (rewarded) Multiply(_run.Info->ModRewardAd, "event add prestige adv");
        // The player leaves with or without the bonus, unlike in AdRepeatScene, where an
        // unrewarded video gives the buttons back.
        OnStop();
    });
}

void EventEnding::Multiply(double factor, const std::string& source) {
    // The old value is kept so that only the gain is reported: a reward of 100 with a factor of 3
    // becomes 300 and is reported as 200.
    const double before = std::exchange(_run.Reward, _run.Reward * factor);
    _run.Multiplied = true;
    TheLoco().PrestigeEvent(PrestigeEventType::Income, _run.Name, source, "4", _run.Reward - before);
}

void EventEnding::RepeatScene() {
    const std::int64_t cost = _run.Info->Scenes.At(_run.Step).CostRepeatCrystals;
    if (TryPay(cost, "event replay scene", [this] { SetFailScreen(); })) RepeatSceneLogic();
}

void EventEnding::AdRepeatScene() {
    ShowAd(_fail, AdRewardEventType::EventReplayScene,
           [this](bool rewarded) { rewarded ? RepeatSceneLogic() : _fail.SetPressable(true); });
}

void EventEnding::RepeatSceneLogic() {
    // The saved window is cleared before the step starts again, so the save no longer names the
    // fail screen.
    SaveEventWindow(EventWindow::None);
    Hide();
    OnRepeat();
}

bool EventEnding::TryPay(std::int64_t cost, const std::string& purpose, std::function<void()> showAgain) {
    DbValue<std::int64_t>& crystals = TheData().Crystals;
    if (crystals.Value() < cost) {
        // Only the gap is asked for: a cost of 50 with 20 crystals in hand requests 30.
        _addCrystals.BuyCrystals(cost - crystals.Value(), std::move(showAgain));
        return false;
    }
    crystals.Add(-cost);
    crystals.ForceSetSave();
    TheLoco().CrystalsEvent(PrestigeEventType::Decome, _run.Name, purpose, {}, cost);
    return true;
}

void EventEnding::ShowAd(const EndScreen& screen, AdRewardEventType purpose,
                         std::function<void(bool)> onResult) {
    const auto explain = [this, &screen](NoVideo why) {
        // The screen's buttons wait until the message has been dismissed.
        _message.Show(NoVideoTitle(why), NoVideoInfo(why), [&screen] { screen.SetPressable(true); });
    };
    // A video that loads during the wait is asked for anew, as by a second press: its trigger is reported
    // again, and the connection is checked again. That is done in the next frame, since the wait's end is
    // told from inside the request.
    const auto askAgain =
        _video.WhileAlive([this, &screen, purpose, onResult] { ShowAd(screen, purpose, onResult); });
    const auto loaded = [] { return Iron::Instance->RewardAvailable.Value(); };
    _video.Start({.Purpose = purpose,
                  .WaitSeconds = TheGd().BasicAdsInfo.TimeForLoadReward,
                  .InternetFirst = true,
                  .ReportsLast = true,
                  .OnWaiting =
                      [&screen, askAgain, loaded](bool waiting) {
                          screen.DownloadBar.SetActive(waiting);
                          // The wait can also end without a video, so only a loaded one leads to a
                          // new request.
                          if (!waiting && loaded()) Engine::Current().Post(askAgain);
                      },
                  .StillWanted = [loaded] { return !loaded(); },
                  .OnNoVideo = explain,
                  .OnResult = std::move(onResult)});
}

}  // namespace vellmora
