/*
 * Links the double-profit icon and window to the player data. The window's close, video and
 * crystal presses pass through a wrapper that drops them while a video request is busy, and both a
 * rewarded video and a crystal payment end in AddTime. The icon only switches to
 * DoubleProfitState, which in turn calls Show and Hide here.
 */
#include "ads/offers/double_profit/ControllerDoubleProfit.h"

#include "ads/offers/double_profit/DoubleProfitState.h"
#include "ads/offers/double_profit/UIDoubleProfitWindow.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/states/GameState.h"
#include "flow/purchases/AddCrystalState.h"
#include "platform/engine/Time.h"
#include "platform/engine/widgets/Button.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

// New time is added to what is left, so purchases stack: 300 s left plus 30 minutes gives 2100 s.
void AddTime(int timeMinutes) {
    Data& data = TheData();
    data.DoubleProfitRemainTime.Add(static_cast<float>(timeMinutes) * 60);
    data.DoubleProfitRemainTime.ForceSetSave();
    // The end stamp is worked out from the new total, so it has to follow the addition.
    data.DoubleProfitEndTimeStamp.SetValue(Time::Now().AddSeconds(data.DoubleProfitRemainTime.Value()));
    data.DoubleProfitEndTimeStamp.ForceSetSave();
}

void OpenFromIcon() {
    if (!TheFsm().CurrentState->Is<GameState>()) return;
    Sounder::PlayButtonSound();
    TheFsm().CurrentState->GoTo<DoubleProfitState>();
}

}  // namespace

ControllerDoubleProfit::ControllerDoubleProfit(Button& icon, UIDoubleProfitWindow& window) : _window(window) {
    // Makes a button handler from a member function. The inner lambda copies the method pointer,
    // since it outlives this call, and tests for a busy video at each press.
    const auto unlessBusy = [this](void (ControllerDoubleProfit::*action)()) {
        return [this, action] {
            if (_video.IsBusy()) return;
            Sounder::PlayButtonSound();
            (this->*action)();
        };
    };
    icon.Clicked.Add(OpenFromIcon);
    window.SetActions(unlessBusy(&ControllerDoubleProfit::Close),
                      unlessBusy(&ControllerDoubleProfit::WatchVideo),
                      unlessBusy(&ControllerDoubleProfit::PayCrystals));
}

Routine ControllerDoubleProfit::Show(bool back) {
    // Needed on both paths, as the crystal balance may have changed while another state was
    // current.
    RefreshCrystalButton();
    if (back) {
        _window.Resume();
        co_return;
    }
    co_await _window.Show();
}

void ControllerDoubleProfit::Hide() {
    // Cancelling comes first, so that the request does not outlast the window it reports to.
    _video.Cancel();
    _window.Hide();
}

void ControllerDoubleProfit::Close() {
    Hide();
    TheFsm().ReturnToMain();
}

// A video that ends without a reward adds no time, and the minutes are read from the game data
// only when the result arrives.
void ControllerDoubleProfit::WatchVideo() {
    _video.Start(
        {.Purpose = AdRewardEventType::DoubleProfit,
         .WaitSeconds = TheGd().BasicAdsInfo.TimeForLoadReward,
         .InternetFirst = true,
         .ReportsLast = true,
         .OnWaiting = [this](bool waiting) { _window.SetActiveDownloadBar(waiting); },
         .OnNoVideo = [](NoVideo why) { ShowNoVideoPopup(why, std::make_shared<DoubleProfitState>()); },
         .OnResult =
             [](bool rewarded) {
                 if (rewarded) AddTime(TheGd().DoubleProfitData.Time);
             }});
}

void ControllerDoubleProfit::PayCrystals() {
    const DoubleProfitData& offer = TheGd().DoubleProfitData;
    auto& crystals = TheData().Crystals;
    if (crystals.Value() < offer.PriceCrystals) {
        // The local pointer keeps the asking state alive through the change. With a price of 100
        // and 70 crystals, the player is asked for 30 more.
        const StatePtr asking = TheFsm().CurrentState;
        asking->GoTo<AddCrystalState>(offer.PriceCrystals - crystals.Value(), asking);
        return;
    }
    // The press has sounded already; the second click is the sound of paying.
    Sounder::PlayButtonSound();
    crystals.Add(-offer.PriceCrystals);
    crystals.ForceSetSave();
    AddTime(offer.Time);
    // After paying, the balance may no longer cover a second purchase, so the button is redrawn.
    RefreshCrystalButton();
    TheLoco().CrystalsEvent(PrestigeEventType::Decome, "double profit", "double profit", {},
                            offer.PriceCrystals);
}

void ControllerDoubleProfit::RefreshCrystalButton() {
    const int price = TheGd().DoubleProfitData.PriceCrystals;
    _window.SetCrystalsCost(price, TheData().Crystals.Value() >= price);
}

}  // namespace vellmora
