/*
 * Runs the main screen: it waits a moment after each entry, then listens for taps, the safe, the
 * boosters and idle time, and turns them into state changes or booster use. Each entry is
 * numbered, so that only the newest one subscribes. The rating request passes through a
 * process-wide status: `ArmRateUs` readies it and `AskForRatingWhenIdle` uses it up. The tutorial
 * timer runs on its own and outlasts the entry that started it.
 */
#include "economy/states/GameState.h"

#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/boosters/AddBoosterState.h"
#include "economy/boosters/BoosterPanel.h"
#include "economy/boosters/BoosterTimes.h"
#include "economy/logic/Logic.h"
#include "economy/logic/PopupTriggers.h"
#include "economy/safe/SafeIconController.h"
#include "economy/safe/ShowSafeState.h"
#include "economy/states/ShowMenuState.h"
#include "flow/QuitController.h"
#include "flow/options/ShowOptionsState.h"
#include "flow/rating/ShowRateUsState.h"
#include "flow/startup/BootstrapState.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// The window that the player comes from has closed by then.
constexpr double SettleSeconds = 0.25;

/// A player who is slow to earn meets the prestige tutorial after a time of play, not counting ads.
Routine StartPrestigeTutorialTimer() {
    // A time of zero or less skips the loop, so the tutorial is offered at once.
    for (auto left = static_cast<float>(TheGd().BasicData.TImerStartPrestigeTutorial); left > 0;) {
        co_await NextFrame();
        if (!Iron::Instance->AdOn) left -= Time::DeltaTime();
    }
    PopupTriggers::OfferPrestigeTutorial();
}

void UseBooster(BoosterType type) {
    DbValue<int>& count = TheData().BoosterCount.at(type);
    // A refused tap costs nothing and makes no sound.
    if (count.Value() <= 0 || IsBoosterBusy(TheData(), type)) return;
    Sounder::PlayButtonSound();
    count.Add(-1);
    Context::Current().Logic.ActivateBooster(type);
}

}  // namespace

void GameState::ArmRateUs() {
    const Data& data = TheData();
    if (TheFsm().CurrentState->Is<BootstrapState>() || data.RateUsShowed || data.RateUsSave.Value()) return;
    // Before `::` only a type or namespace is looked up, so the right side finds the enum and not
    // the static member of the same name. A `Complited` status is not armed again here, since
    // `RateUsShowed` is set along with it.
    RateUsStatus = RateUsStatus::WaitForSomeTime;
}

Routine GameState::OnEnter(EntryArgs /*args*/) {
    const int entry = BeginEntry();
    Data& data = TheData();
    // The flag is set for a finished tutorial too, so the check below starts the timer at most
    // once while the flag stands.
    if (data.TutorialPrestigeCompleted.Value()) data.PrestigeTutorTimer = true;
    if (!data.PrestigeTutorTimer && !data.NeedStartPrestigeTutorial.Value()) {
        data.PrestigeTutorTimer = true;
        TheCoroutines().Execute(StartPrestigeTutorialTimer());
    }
    co_await WaitSeconds(SettleSeconds);
    // If the player leaves and returns within the 0.25 s, entry 1 wakes to find the counter at 2
    // and gives up. Without this both entries would subscribe, and each tap would be handled
    // twice.
    if (IsCurrentEntry(entry)) Subscribe();
}

void GameState::Subscribe() {
    ConnectionCollector& whileCurrent = TheFsm().CurrentCollector;
    whileCurrent += TheData().MoneyActive.Affect();
    whileCurrent += TheData().ShowSafe.Affect();
    whileCurrent += QuitController::OpenOnBackKey();
    whileCurrent += TheEvents().OnEvent.Listen([this](const UiEvent& event) { OnEvent(event); });
    whileCurrent += SafeIconController::Instance->Click.Listen([this] {
        Sounder::PlayButtonSound();
        GoTo<ShowSafeState>();
    });
    whileCurrent += BoosterPanel::Instance->NotEnoughBoosters.Listen([this](BoosterType type) {
        Sounder::PlayButtonSound();
        GoTo<AddBoosterState>(type);
    });
    if (!TheData().RateUsSave.Value()) {
        whileCurrent +=
            TheEvents().TimeWithoutTap.ListenUpdates([this](double idle) { AskForRatingWhenIdle(idle); });
    }
}

void GameState::OnEvent(const UiEvent& event) {
    if (const auto* tab = event.As<TapButton>()) {
        Sounder::PlayButtonSound();
        GoTo<ShowMenuState>(tab->Id, false);
    } else if (const auto* booster = event.As<TapBooster>()) {
        UseBooster(booster->Id);
    } else if (event.As<TapFreeBooster>()) {
        BoosterPanel::Instance->SetTakeBooster();
    } else if (event.As<TapOptions>() && MayOpenOptions()) {
        Sounder::PlayButtonSound();
        GoTo<ShowOptionsState>();
    }
}

void GameState::AskForRatingWhenIdle(double idleSeconds) {
    Data& data = TheData();
    const bool due = *RateUsStatus == RateUsStatus::WaitForSomeTime && !data.RateUsShowed &&
                     idleSeconds > TheGd().BasicAdsInfo.NonTapTime;
    // The order matters: `TryOpenBoosterX3` may act, so it is reached only when the request is
    // due, no jackpot runs and the network is there. When any condition stops the request, the
    // status stays as it was and a later idle update tries again.
    if (!due || data.JackpotTime.Value() > 0 || !Device().Network.IsReachable() ||
        Context::Current().Logic.TryOpenBoosterX3() || data.WaitingStartPrestigeTutorial.Value() ||
        !TheFsm().CurrentState->Is<GameState>() || QuitController::Instance->IsShowed()) {
        return;
    }
    // Both marks are set before the state changes, so another idle update cannot ask a second
    // time.
    RateUsStatus = RateUsStatus::Complited;
    data.RateUsShowed = true;
    GoTo<ShowRateUsState>();
}

}  // namespace vellmora
