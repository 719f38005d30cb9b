/*
 * One coroutine loads the saved discounts into the live cells, waits for the tutorial, settles the
 * time away and then advances the calendar once a second. The cells are bound to OnChanged, so
 * whatever DiscountCycle sets in them is written back to the save from there. A new discount may
 * also start a second coroutine, which waits for a quiet main screen and opens the window. Each
 * slot has one handle for that wait.
 */
#include "economy/logic/DiscountTimers.h"

#include "ads/offers/discounts/ShowDiscountWindowState.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/logic/DiscountCycle.h"
#include "economy/logic/QuietScreen.h"
#include "events/ChoiceEventsController.h"
#include "flow/startup/BootstrapState.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

constexpr float IdleSecondsBeforeWindow = 1;

/// The prestige discount belongs to the last completed event; there is none before the first.
double LongestPrestigeHours() {
    const int level = ChoiceEventsController::GetLastEventLevel();
    // Without a completed event there is no level to look up, and a negative one would turn into a
    // huge index in the cast below.
    if (level < 0) return 0;
    const EventsBindInfo& events = TheGd().EventsBindInfo;
    return events.PlayEventsInfo.At(events.PlayEventsIDs.at(static_cast<std::size_t>(level)))
        .DurationDiscount;
}

StatePtr WindowStateOf(DiscountType type) {
    auto state = std::make_shared<ShowDiscountWindowState>();
    if (type == DiscountType::StarterPack) state->SetStarterPackParameters();
    if (type == DiscountType::X3) state->SetX3parameters();
    if (type == DiscountType::Prestige) state->SetPrestigeParameters(false);
    return state;
}

}  // namespace

Routine DiscountTimers::DiscountLogic() {
    // Loading comes before the wait, so the cells hold the saved discounts during the tutorial,
    // though the calendar stands still.
    Load();
    while (!TheData().TutorialComplited.Value()) co_await NextFrame();

    DiscountCycle cycle(TheData(), TheGd());
    cycle.Clamp(Time::Now(), LongestPrestigeHours());
    // This has to precede the first Advance, which gives a discount that has ended a full pause
    // and knows nothing of the hours spent closed.
    cycle.CatchUp(Time::Now());
    _isInit = true;
    while (TheFsm().CurrentState->Is<BootstrapState>()) co_await NextFrame();

    for (;;) {
        co_await WaitSeconds(1);
        cycle.Advance(Time::Now());
    }
}

void DiscountTimers::Load() {
    Data& data = TheData();
    DiscountInfo& saved = data.Discount.Edit();
    if (ChoiceEventsController::GetLastEventLevel() < 0)
        saved.Prestige = {DateTime::Min(), DiscountType::None};
    data.DiscountStarterX3.SetValue(saved.StarterX3Element);
    data.DiscountPrestige.SetValue(saved.Prestige);
    // The callback keeps a reference to the slot inside Data, so each change lands in the object
    // that is saved.
    _connections += data.DiscountStarterX3.Bind(
        [this, &saved](const DiscountElement& element) { OnChanged(element, saved.StarterX3Element); });
    _connections += data.DiscountPrestige.Bind(
        [this, &saved](const DiscountElement& element) { OnChanged(element, saved.Prestige); });
    for (const DiscountType type : {DiscountType::StarterPack, DiscountType::X3, DiscountType::Prestige}) {
        data.DiscountsCount.Add(type, 0);
    }
}

void DiscountTimers::OnChanged(const DiscountElement& element, DiscountElement& savedSlot) {
    savedSlot = element;
    TheData().Discount.ForceSetSave();
    if (element.Type == DiscountType::None) return;

    TheLoco().SalesEvent(std::string(NameOf(element.Type)), "start");
    // A discount that starts while another screen is up gets no window of its own accord.
    if (IsOnMainScreen()) {
        // The earlier wait of the slot is stopped before its handle is overwritten; otherwise two
        // windows could be pending for one slot.
        ResetDeferredShowDiscount(element.Type);
        DeferredShowOf(element.Type) = TheCoroutines().Execute(DeferredShowDiscount(element.Type));
    }
}

Routine DiscountTimers::DeferredShowDiscount(DiscountType type) {
    while (!IsOnMainScreen() || TheEvents().TimeWithoutTap.Value() <= IdleSecondsBeforeWindow ||
           IsJackpotOrGunRunning()) {
        co_await NextFrame();
    }
    TheFsm().MainState->GoTo(WindowStateOf(type));
    TheLoco().SalesEvent(std::string(NameOf(type)), "banner");
}

void DiscountTimers::ResetDeferredShowDiscount(DiscountType type) {
    // None has to be kept out, since DeferredShowOf would map it to the handle of the starter pack
    // and x3.
    if (type != DiscountType::None) DeferredShowOf(type).Stop();
}

Coro& DiscountTimers::DeferredShowOf(DiscountType type) {
    // Starter pack and x3 share a handle as they share a slot, so a reset for either one cancels
    // the pending window of both.
    return type == DiscountType::Prestige ? _discPrestigeDeferred : _discStarterDeferred;
}

}  // namespace vellmora
