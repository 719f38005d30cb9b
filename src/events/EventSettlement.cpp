#include "events/EventSettlement.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "economy/prestige/PrestigeController.h"
#include "events/EventRun.h"
#include "platform/engine/Time.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

/// Tells a crash report how far the settlement came.
void Passed(const char* stage) {
    Online<AppSuite>().LeaveBreadcrumb(std::string("CEC GOOD ") + stage);
}

TimeSpan PauseAfter(int id, bool won) {
    const BasicGameData& timers = TheGd().BasicData;
    if (id == 0)
        return TimeSpan::FromSeconds(won ? timers.TimerStartFirstGameEvent
                                         : timers.TimerRestartTutorialEvent);
    return TimeSpan::FromMinutes(won ? timers.TimerEventWin : timers.TimerEventFail);
}

}  // namespace

void SettleEvent(const EventRun& run) {
    const bool won = run.Step > run.Common->Length;
    const int shownStep = std::min(run.Step, run.Common->Length);
    Passed("01");
    EventProgress progress = EventProgress::Current();
    Passed("02");
    progress.RecordBestStep(run.Id, run.Step);
    Passed("03");
    progress.Pay(run.Reward);
    Passed("04");
    TheLoco().PrestigeEvent(PrestigeEventType::Income, run.Name, "event reward", std::to_string(shownStep),
                            run.Reward);
    TheLoco().PlayEventEvents(run.Name, shownStep, won ? "win event" : "lost event", run.EarlierStarts);
    Passed("05");
    const DateTime next = Time::Now() + PauseAfter(run.Id, won);
    Passed("06");
    TheData().EventStartTimer.SaveWithCheck(next);
    Passed("07");
    Context::Current().Prestige.CheckNeedDiscount();
    Passed("08");
    ForgetRunningEvent();
    Passed("09");
}

void ForgetRunningEvent() {
    TheData().EventActiveSaveState.SaveWithCheck(false);
    SaveEventWindow(EventWindow::None);
}

}  // namespace vellmora
