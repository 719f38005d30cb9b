/*
 * Runs the main scene on top of Context. Start enters the first state and sets the network-time
 * loop going, and Update then ticks the state, forwards input and, while enabled, advances the
 * income and the tick stream. LateUpdate closes the frame by flushing events and analytics. The
 * pause, focus and quit notices take care of saving, reminders and the video cooldown. Until Start
 * clears _firstLoad, pauses and quits are not reported to analytics.
 */
#include "core/GameContext.h"

#include "ads/AdsController.h"
#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "core/Context.h"
#include "core/Reminders.h"
#include "core/data/Data.h"
#include "core/data/StoredKinds.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/Logic.h"
#include "economy/safe/SafeController.h"
#include "economy/stage/SpriteHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/Object.h"
#include "services/NTPUtilities.h"
#include "services/analytics/Loco.h"
#include "ui/audio/SoundHandler.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr int FramesPerSecond = 30;
constexpr float SecondsBeforeSafeWindow = 10;
constexpr float SecondsBetweenTimeQueries = 1;
/// A restore loses no more play than this: a run on a phone may last for days.
constexpr float SecondsBetweenGoodCopies = 60;

const SpriteAtlas& RequiredAtlas(const std::string& name) {
    const SpriteAtlas* atlas = LoadAtlas(name);
    // Throwing here stops the construction of GameContext, whose atlas members are references and
    // cannot be left unset.
    if (atlas == nullptr) throw std::runtime_error("The atlas " + name + " is missing");
    return *atlas;
}

/// Game time stands still during a pause, and a clock that was set back must not lengthen the cooldown.
void CatchUpVideoCooldown() {
    Timer& timer = Context::Current().Ads.AdTimer();
    if (!timer.IsRunning()) return;
    DbValue<DateTime>& end = TheData().WatchAdTimerEndTime;
    // The end can lie at most one full cooldown ahead. With a cooldown of 300 seconds, an end two
    // hours away is cut to 300, while one 100 seconds away stays as it is.
    const DateTime latest = Time::Now().AddSeconds(TheGd().BasicAdsInfo.RewardCooldown);
    if (end.Value() > latest) end.SetValue(latest);
    timer.UpdateTime((end.Value() - Time::Now()).TotalSeconds());
}

}  // namespace

GameContext::GameContext(Widgets widgets)
    : IconsAtlas(RequiredAtlas("icons")),
      MoneyAtlas(RequiredAtlas("money")),
      SafeAtlas(RequiredAtlas("safe")),
      MoneyRainAtlas(RequiredAtlas("money_rain")),
      MainInfoListAtlas(RequiredAtlas("list_info")),
      Tint(widgets.Tint),
      _canvases(std::move(widgets.Canvases)) {}

GameContext::~GameContext() = default;

void GameContext::Awake() {
    ImageHandler = std::make_unique<SpriteHandler>();
    MusicHandler = std::make_unique<SoundHandler>();
}

void GameContext::Start() {
    Reminders::RegisterChannel();
    Engine::Current().TargetFrameRate = FramesPerSecond;
    Sounder::TurnOn(TheData().Sound.Value());
    Sounder::ApplicationFocus(Engine::Current().HasFocus());
    Sounder::Play(Sounder::MainTheme, Sounder::MusicVolume, true);
    // Kept in a local and handed to the routine, because CurrentState may change while OnEnter is
    // still running.
    const StatePtr first = TheFsm().CurrentState;
    StartRoutine(first->OnEnter({}).Holding(first));
    Context::Current().Logic.InitDoubleProfit();
    // _enabled is true already; what this call adds is the start of the network-time loop.
    Enable(true);
    _firstLoad = false;
    // Treats the launch as a return from a pause: it catches up the cooldown, cancels the
    // reminders and checks both offerwalls. With _firstLoad just cleared, it is reported to
    // analytics too.
    OnPause(false);
    SaveAllData();
    if (TheData().TutorialComplited.Value()) SafeController::SetDeferredShow(SecondsBeforeSafeWindow);
}

void GameContext::Update() {
    TheFsm().CurrentState->Tick();
    const InputRouter& input = Engine::Current().Input();
    if (input.CurrentTouch() && input.CurrentTouch()->Phase == TouchPhase::Began) TheEvents().AddEvent(Tap{});
    if (input.BackPressed()) TheEvents().Escape.Send();
    _sinceGoodCopy += Time::DeltaTime();
    // Stands ahead of the _enabled test below, so good copies are still made while a choice event
    // holds the main screen.
    if (_sinceGoodCopy >= SecondsBetweenGoodCopies) KeepGoodCopy();
    // A choice event that holds the main screen pays the income and fires the tick itself: both here as well
    // would run the economy at twice its pace.
    if (!_enabled) return;
    Context::Current().Logic.Update();
    _tickSecond += Time::DeltaTime();
    // Frame times are rounded, so their sum may fall a hair short of the tick, such as 0.99999 for
    // 1; the slack lets it count. The excess is dropped, not carried over, and one long frame
    // sends a single tick.
    if (_tickSecond + Time::RoundingSlack < Gd::timerTick) return;
    _tickSecond = 0;
    TickStream.Send();
}

void GameContext::LateUpdate() {
    TheEvents().LateTick();
    TheLoco().Send();
}

void GameContext::OnPause(bool paused) {
    if (!_firstLoad) TheLoco().AppPause(paused);
    if (!paused) CatchUpVideoCooldown();
    Reminders::Notifications(paused);
    // Sent here as well as in LateUpdate, because frames may stop coming once the app is paused.
    TheLoco().Send();
    if (paused) return;
    PayoutOfferwall::CheckReward();
    BalanceOfferwall::CheckReward();
}

void GameContext::OnFocus(bool hasFocus) {
    if (!hasFocus) SaveAllData();
    Sounder::ApplicationFocus(hasFocus);
}

void GameContext::OnQuit() {
    if (!_firstLoad) TheLoco().AppEnd();
    // A desktop window goes on earning without the focus, so the pass at its loss may lie well back.
    SaveAllData();
    // Closing has to follow the save above, which still needs the database.
    TheData().Db()->Close();
}

void GameContext::SaveAllData() {
    Context::Current().Logic.timeToSave = 0;
    TheData().SaveAll();
}

void GameContext::KeepGoodCopy() {
    _sinceGoodCopy = 0;
    TheData().Db()->KeepGoodCopy(CheckStoredKind);
}

void GameContext::Enable(bool state) {
    Instance->_enabled = state;
    if (!state) {
        Instance->_timeCoro.Stop();
    } else if (!Instance->_timeCoro.IsRunning()) {
        // Reached only when no loop is running, so repeated calls with true do not start a second
        // one.
        Instance->_timeCoro = Instance->StartRoutine(Instance->GetCurrentTime());
    }
}

void GameContext::SetActiveAllCanvases(bool state) const {
    for (Object* canvas : _canvases) canvas->SetActive(state);
}

Routine GameContext::GetCurrentTime() {
    for (;;) {
        // Raised before the query, since an answer given during the call itself would otherwise be
        // overwritten and the loop below would wait on. The next query leaves one second after the
        // answer, however long that took.
        _waitTimeAnswer = true;
        NTPUtilities::GetNtpNow(WhileAlive([this](DateTime time) { TimeCallback(time); }));
        while (_waitTimeAnswer) co_await NextFrame();
        co_await WaitSeconds(SecondsBetweenTimeQueries);
    }
}

void GameContext::TimeCallback(DateTime time) {
    _waitTimeAnswer = false;
    CurrTime = time;
}

}  // namespace vellmora
