/*
 * Each window that opens by itself has a trigger, which decides when it is due, and a coroutine,
 * which waits frame by frame until the screen is free and then changes the state. The prestige
 * tutorial is triggered by total earnings, the event invitation by a date checked on every tick,
 * and the offerwall reward by a call from outside. The Waiting flags in Data mark a coroutine that
 * is under way.
 */
#include "economy/logic/PopupTriggers.h"

#include "ads/Iron.h"
#include "ads/video/ShowRewardForVideo.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/Logic.h"
#include "economy/logic/QuietScreen.h"
#include "economy/states/GameState.h"
#include "events/ChoiceEventsController.h"
#include "events/invitation/ShowEventWindowState.h"
#include "flow/tutorial/PrestigeTutorialState.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

constexpr float IdleSecondsBeforeWindow = 2;
/// An invitation that fell due while the game was closed lets the player settle in first.
constexpr double OverdueInvitationMinutes = 2;

bool IsPlayerIdle() {
    return IsOnMainScreen() && TheEvents().TimeWithoutTap.Value() > IdleSecondsBeforeWindow &&
           !IsJackpotOrGunRunning();
}

bool IsEventTimerSet() {
    return TheData().EventStartTimer2.Value() != DateTime::Min();
}

// Clearing EventStartTimer2 makes InviteWhenDue fall back to NextShowingEventWindow, so the moment
// set here is the one that counts.
void PlanInvitation(DateTime moment) {
    Data& data = TheData();
    data.EventStartTimer2.SetValue(DateTime::Min());
    data.EventStartTimer2.ForceSetSave();
    data.NextShowingEventWindow.SetValue(moment);
}

Routine TryShowEventWindow() {
    TheData().WaitingShowEventWindow.SetValue(true);
    // The offer to triple a booster's earnings goes first, and the invitation keeps waiting until
    // it is gone.
    while (!IsPlayerIdle() || Iron::Instance->AdOn || Context::Current().Logic.TryOpenBoosterX3()) {
        co_await NextFrame();
    }
    TheLoco().OffersEvent("event popapp auto", "opened");
    TheFsm().CurrentState->GoTo<ShowEventWindowState>(true);
    TheData().WaitingShowEventWindow.SetValue(false);
}

void InviteWhenDue() {
    const Data& data = TheData();
    // While the event timer is set it takes precedence over the planned moment.
    const DateTime due =
        IsEventTimerSet() ? data.EventStartTimer2.Value() : data.NextShowingEventWindow.Value();
    if (due >= Time::Now()) return;
    // The date is moved out of reach before the coroutine starts. That one may wait for many
    // ticks, and each of them would otherwise launch another.
    PlanInvitation(DateTime::Max());
    // If the event window is already open, this invitation counts as delivered and is not shown
    // later.
    if (!TheFsm().CurrentState->Is<ShowEventWindowState>()) TheCoroutines().Execute(TryShowEventWindow());
}

Routine TryShowOfferwallWindowCoro() {
    Log::Trace("TRY REWARD OFFERWALL START");
    // The reward is checked once, before the wait, and not again when the window opens.
    if (TheData().OfferwallReward.Value() <= 0) {
        Log::Trace("TRY REWARD OFFERWALL CANCEL");
        co_return;
    }
    while (!IsPlayerIdle()) co_await NextFrame();
    Log::Trace("TRY REWARD OFFERWALL GOTO STATE");
    TheFsm().CurrentState->GoTo<ShowRewardForVideo>(RewardWindowType::Crystals);
}

}  // namespace

void PopupTriggers::WatchPrestigeTutorial() {
    Data& data = TheData();
    // Once the tutorial is completed nothing here needs watching, and the events start right away.
    if (data.TutorialPrestigeCompleted.Value()) {
        ChoiceEventsController::Instance->InitStarting();
        return;
    }

    const EventsBindInfo& events = TheGd().EventsBindInfo;
    const double threshold = events.PlayEventsInfo.At(events.PlayEventsIDs.at(0)).CountMoneyActivated;
    if (data.NeedStartPrestigeTutorial.Value()) {
        TheCoroutines().Execute(TryStartPrestigeTutorial());
    } else if (threshold > 0) {
        _earningsWatch += data.TotalReceivedMoney.ListenUpdates([this, threshold](double total) {
            if (total <= threshold) return;
            // The first total above the threshold is enough. With a threshold of 1000, a total of
            // exactly 1000 does not count yet, and after the first one above it the watch ends.
            _earningsWatch.Dispose();
            OfferPrestigeTutorial();
        });
    }
    _connections += data.TutorialPrestigeCompleted.WhenOnce([](bool completed) {
        if (completed) ChoiceEventsController::Instance->TryStartEvent(0, true);
        return completed;
    });
}

void PopupTriggers::OfferPrestigeTutorial() {
    const Data& data = TheData();
    if (data.WaitingStartPrestigeTutorial.Value() || data.TutorialPrestigeCompleted.Value() ||
        TheFsm().CurrentState->Is<PrestigeTutorialState>()) {
        return;
    }
    TheCoroutines().Execute(TryStartPrestigeTutorial());
}

Routine PopupTriggers::TryStartPrestigeTutorial() {
    Data& data = TheData();
    // OfferPrestigeTutorial tests this flag, so it has to be up while this coroutine waits;
    // otherwise a second wait could start beside it.
    data.WaitingStartPrestigeTutorial.SetValue(true);
    // This gate differs from IsPlayerIdle: the menu does not count as the main screen, and the
    // player may be tapping.
    while (!TheFsm().CurrentState->Is<GameState>() || IsJackpotOrGunRunning() || Iron::Instance->AdOn ||
           data.WaitingEndOfGetValuteFromAds.Value()) {
        co_await NextFrame();
    }
    TheFsm().CurrentState->GoTo<PrestigeTutorialState>();
}

void PopupTriggers::WatchEventTimer() {
    const Data& data = TheData();
    // With no timer set, a completed tutorial alone makes an invitation due.
    const bool overdue = IsEventTimerSet() ? data.EventStartTimer2.Value() < Time::Now()
                                           : data.TutorialPrestigeCompleted.Value();
    if (overdue && !data.EventActiveSaveState.Value()) {
        // A timer that ran out hours ago, found at a start at 12:00, leads to an invitation at
        // 12:02.
        PlanInvitation(Time::Now().AddMinutes(OverdueInvitationMinutes));
    }
    // Listening begins after the new plan is made, or a tick could still find the old, overdue
    // date.
    _connections += GameContext::Instance->TickStream.Listen(InviteWhenDue);
}

void PopupTriggers::TryShowOfferwallRewardWindow() {
    if (_tryShowOfferwallWindow.IsRunning()) return;
    _tryShowOfferwallWindow = TheCoroutines().Execute(TryShowOfferwallWindowCoro());
}

}  // namespace vellmora
