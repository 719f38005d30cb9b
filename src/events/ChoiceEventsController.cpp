/*
 * Takes a choice event from request to closing fade. `TryStartEvent` waits for a free moment,
 * `StartEvent` fills `_run`, and `InnerStartEvent` swaps the main game for the event's scene
 * behind a black screen. `EventSteps` and `EventEnding` share `_run` by reference and report back
 * through callbacks, the last of which leads to `StopEvent`. `InnerStopEvent` then undoes the
 * swap, again behind black. Meanwhile `Update` keeps the game's logic and ticks going in place of
 * the switched-off scene root.
 */
#include "events/ChoiceEventsController.h"

#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/Logic.h"
#include "economy/logic/QuietScreen.h"
#include "economy/prestige/PrestigeController.h"
#include "events/EventSettlement.h"
#include "events/MainGameSwitch.h"
#include "events/cartoons/ChoiceEventsVisualBase.h"
#include "events/ending/EventEnding.h"
#include "events/invitation/EventCooldown.h"
#include "events/invitation/UIEventIconController.h"
#include "events/steps/EventSteps.h"
#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "services/analytics/Loco.h"
#include "ui/audio/SoundHandler.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float FadeSeconds = 0.4f;

// The main screen must be showing with no jackpot or money gun running, and the last tap must be
// at least `NonTapTime` ago.
bool IsPlayerIdle() {
    return IsOnMainScreen() && !IsJackpotOrGunRunning() &&
           TheEvents().TimeWithoutTap.Value() >= TheGd().BasicAdsInfo.NonTapTime;
}

}  // namespace

// `_run` is declared before `_steps` and `_ending`, so it exists when they take their reference to
// it. It is later reassigned in place, which keeps those references valid.
ChoiceEventsController::ChoiceEventsController(const Widgets& widgets)
    : _stage(widgets.Stage),
      _blackScreen(widgets.BlackScreen),
      _steps(std::make_unique<EventSteps>(*this, _run, widgets.Intro, widgets.Question)),
      _ending(std::make_unique<EventEnding>(_run, widgets.Victory, widgets.Fail, widgets.Message,
                                            widgets.AddCrystals)) {
    _steps->OnVictory = [this] { _ending->SetVictoryScreen(); };
    _steps->OnFail = [this] { _ending->SetFailScreen(); };
    _ending->OnRepeat = [this] { _steps->Repeat(); };
    _ending->OnStop = [this] { StopEvent(); };
    _blackScreen.Alpha = 0;
    _blackScreen.SetActive(false);
}

// Defined here because the header only declares `EventSteps` and `EventEnding`, and
// `std::unique_ptr` needs the complete types to delete them.
ChoiceEventsController::~ChoiceEventsController() = default;

bool ChoiceEventsController::IsEventActive() {
    return Instance != nullptr && Instance->_eventActive;
}

int ChoiceEventsController::GetLastEventLevel() {
    return EventProgress::Current().LastCompleted();
}

void ChoiceEventsController::Start() {
    _ending->BindCrystals();
}

void ChoiceEventsController::Update() {
    if (!_eventActive) return;
    // Keeps idle time from building up during an event, so nothing that waits for an idle player
    // starts in the middle of it.
    TheEvents().ResetTimeWithout();
    // During the fades the scene root still does this itself.
    if (!_mainGameOff) return;
    Context::Current().Logic.Update();
    _tickSecond += Time::DeltaTime();
    if (_tickSecond < Gd::timerTick) return;
    // Subtracting the tick, rather than clearing the counter, carries the remainder over, so
    // uneven frames do not slow the income. At most one tick is sent per frame.
    _tickSecond -= Gd::timerTick;
    GameContext::Instance->TickStream.Send();
}

void ChoiceEventsController::OnFocus(bool hasFocus) {
    if (_eventActive) Sounder::ApplicationFocus(hasFocus);
}

void ChoiceEventsController::InitStarting() {
    // A repeated call replaces the waiting routine, so only one resume is pending.
    _initStartingCoroutine.Stop();
    Data& data = TheData();
    // The first event is marked as active before it has ever run, so it takes the resume path:
    // straight to black, with no fade and no wait for an idle player.
    if (data.NeedStartFirstEvent.Value()) data.EventActiveSaveState.SaveWithCheck(true);
    if (data.EventActiveSaveState.Value()) _initStartingCoroutine = StartRoutine(ResumeAfterBootstrap());
}

Routine ChoiceEventsController::ResumeAfterBootstrap() {
    // At least one frame passes, so that the main screen has started before it is switched off.
    co_await WaitWhile([] { return *WaitBootstrapOnSaveState; });
    // The interrupted event's id is not saved: it is always the one after the last completed.
    TryStartEvent(GetLastEventLevel() + 1, true);
}

void ChoiceEventsController::StartCurrentEvent() {
    EventProgress progress = EventProgress::Current();
    // Looping clears the repeated events' results, so `LastCompleted` below gives a new, lower id.
    if (progress.AllCompleted()) progress.LoopingEvents();
    TheData().DiscountPrestige.SetValue({.EndDate = Time::Now(), .Type = DiscountType::None});
    TryStartEvent(progress.LastCompleted() + 1, true);
}

void ChoiceEventsController::TryStartEvent(int id, bool immediately) {
    if (_tryStart || _eventActive) return;
    EventProgress progress = EventProgress::Current();
    // Must come before `BestStep` and `ResumeStep`, which throw for an id that has no entry yet.
    progress.MakeRoomFor(id);
    if (progress.Find(id) && progress.BestStep(id) > EventProgress::MaxSteps) return;
    // Stays set for the whole wait, so further requests are dropped. `StartEvent` sets
    // `_eventActive` before this is cleared, which leaves no gap between the two guards.
    _tryStart = true;
    StartRoutine(StartWhenFree(id, immediately));
}

Routine ChoiceEventsController::StartWhenFree(int id, bool immediately) {
    // The condition is read anew each frame. An immediate start waits only for the tutorial flag;
    // any other start waits only for an idle player.
    while (immediately ? TheData().WaitingStartPrestigeTutorial.Value() : !IsPlayerIdle())
        co_await NextFrame();
    UIEventIconController::Enable(true);
    TheEvents().ResetTimeWithout();
    StartEvent(id);
    _tryStart = false;
}

void ChoiceEventsController::StartEvent(int id) {
    EventProgress progress = EventProgress::Current();
    // Read before `InnerStartEvent` saves the flag as true, or every start would look like a
    // resume. A new start goes back to step 1, while a resumed one keeps its saved step.
    const bool resumed = TheData().EventActiveSaveState.Value();
    if (!resumed) progress.SetResumeStep(id, 1);
    _eventActive = true;
    _run = {progress.Find(id), id, progress.ResumeStep(id)};
    _run.Resumed = resumed;

    // The game data may have changed under a saved event.
    if (_run && (_run.Step < 1 || _run.Step > _run.Common->Length)) _run = {};
    if (_run) {
        _run.EarlierStarts = progress.CountStart(id);
        TheLoco().PlayEventEvents(_run.Name, _run.Step,
                                  _run.EarlierStarts > 0 ? "replay event" : "start event",
                                  _run.EarlierStarts);
    }
    StartRoutine(InnerStartEvent());
}

Routine ChoiceEventsController::InnerStartEvent() {
    Data& data = TheData();
    if (data.EventActiveSaveState.Value()) {
        _blackScreen.Alpha = 1;
        _blackScreen.SetActive(true);
        co_await NextFrame();
    } else {
        co_await FadeToBlack();
    }

    data.NeedStartFirstEvent.SaveWithCheck(false);
    // Saved only once the screen is black: if the app closes during the fade, the event does not
    // count as interrupted.
    data.EventActiveSaveState.SaveWithCheck(true);
    SwitchMainGame(false);
    Sounder::Stop(Sounder::MainTheme);

    if (_run) _run.Scene = InstantiateEvent(_run.Common->PrefabName);
    // Covers both an empty run and a prefab that did not load. The closing routine brings the main
    // game back, without an ad and with the event sounds unloaded.
    if (_run.Scene == nullptr) {
        ForgetRunningEvent();
        co_await InnerStopEvent(true, false);
        co_return;
    }
    OpenScene();
    co_await FadeFromBlack();
}

ChoiceEventsVisualBase* ChoiceEventsController::InstantiateEvent(const std::string& prefabName) const {
    const Object* scene = Engine::Current().Instantiate("EventPrefabs/" + prefabName, _stage);
    if (scene != nullptr) return scene->Get<ChoiceEventsVisualBase>();
    Log::Failure("Failed to load prefab " + prefabName);
    return nullptr;
}

void ChoiceEventsController::OpenScene() {
    const EventsEventCommonInfo& common = *_run.Common;
    SoundHandler& sounds = *GameContext::Instance->MusicHandler;
    // The sounds may still be loaded, because a stop after a loss keeps them for the same event.
    if (!sounds.IsEventSoundsLoaded()) sounds.LoadEventsSounds(common.SoundsDirectory);
    Sounder::Play(common.BackgroundSound, 1, true);
    if (!common.IdleSound01.empty()) Sounder::Play(common.IdleSound01);
    _run.Scene->Init(_run.Step, ChoiceEventsVisualBase::Opening, {});

    const EventWindow window = SavedEventWindow();
    if (window == EventWindow::None) return _steps->Begin();
    // A saved window means that the app closed on a result screen, so the steps rest and that
    // screen is shown again.
    _steps->Rest();
    if (window != EventWindow::Victory) return _ending->SetFailScreen();
    // Raised only after `Init`: with a saved step of 3 the scene opens at 3, while the run that
    // the victory screen shares stands at 4.
    ++_run.Step;
    _ending->SetVictoryScreen();
}

void ChoiceEventsController::StopEvent() {
    SettleEvent(_run);
    // Both arguments are worked out before the routine clears `_run`. A multiplied reward means no
    // closing ad.
    StartRoutine(InnerStopEvent(!_run || _run.Step >= _run.Common->Length, !_run.Multiplied));
}

Routine ChoiceEventsController::InnerStopEvent(bool final, bool withAds) {
    co_await FadeToBlack();
    if (withAds && Context::Current().Ads.InterReadyForEvent()) {
        co_await ShowClosingAd();
    } else if (Context::Current().Ads.RewardReadyForEvent()) {
        Context::Current().Prestige.WaitingForPrestigeDiscountShowingAfterEvent = true;
    }

    // The scene goes while the screen is black, and before `ReleaseUnused`, so that its assets are
    // no longer in use by it.
    if (_run.Scene != nullptr) _run.Scene->Owner().Destroy();
    _run = {};
    _ending->Hide();
    Engine::Current().Library().ReleaseUnused();
    SwitchMainGame(true);
    Sounder::Stop("BgIdle");
    Sounder::Play(Sounder::MainTheme, Sounder::MusicVolume, true);
    // After an earlier loss the same event comes next, and needs its sounds again.
    if (final) GameContext::Instance->MusicHandler->UnloadEventsSounds();
    co_await FadeFromBlack();

    // Cleared last, so `IsEventActive` holds through the closing fade and no new event can start
    // under it.
    _eventActive = false;
    EventCooldown::Begin();
    Context::Current().Prestige.SetDiscount();
}

Routine ChoiceEventsController::ShowClosingAd() {
    AdsController& ads = Context::Current().Ads;
    // Set before the call, so that a close reported during the call is not overwritten.
    // `InterstitialClosed` clears it and ends the wait.
    _waitInterstitialShowing = true;
    ads.ShowInterstatialAdvertise(false);
    // None is started when the connection has only just dropped.
    while (_waitInterstitialShowing && ads.WaitInterstitialShowed) co_await NextFrame();
}

void ChoiceEventsController::SwitchMainGame(bool state) {
    // Must change together with the main game: `Update` relies on it to run the logic exactly
    // while the scene root does not.
    _mainGameOff = !state;
    SetActiveMainGame(state);
}

Routine ChoiceEventsController::FadeToBlack() {
    _blackScreen.SetActive(true);
    Tween::Fade(_blackScreen, 1, FadeSeconds);
    co_await WaitSeconds(FadeSeconds);
}

Routine ChoiceEventsController::FadeFromBlack() {
    Tween::Fade(_blackScreen, 0, FadeSeconds);
    co_await WaitSeconds(FadeSeconds);
    // Switched off only after the fade, or the black would vanish at once.
    _blackScreen.SetActive(false);
}

}  // namespace vellmora
