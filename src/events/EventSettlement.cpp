#include "events/EventSettlement.h"

#include <algorithm>
#include <stdexcept>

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

/// A settlement leaves a trail for the next crash report.
void Breadcrumb(const std::string& text) {
    Online<AppSuite>().LeaveBreadcrumb(text);
}

void Passed(const char* stage) {
    Breadcrumb(std::string("CEC GOOD ") + stage);
}

TimeSpan PauseAfter(int id, bool won) {
    const BasicGameData& timers = TheGd().BasicData;
    if (id == 0)
        return TimeSpan::FromSeconds(won ? timers.TimerStartFirstGameEvent
                                         : timers.TimerRestartTutorialEvent);
    return TimeSpan::FromMinutes(won ? timers.TimerEventWin : timers.TimerEventFail);
}

/// A best step that cannot be saved is reported, and the settlement goes on: the reward is still paid.
void RecordBestStep(const EventRun& run) {
    DbValue<std::vector<int>>& best = TheData().EventsLastPlayedScenes;
    // Two entries at most: a list that falls further short of the id is a fault to report, not to hide.
    for (int added = 0; added < 2 && std::ssize(best.Value()) <= run.Id; ++added) best.Edit().push_back(0);
    try {
        EventProgress::Current().RecordBestStep(run.Id, run.Step);
    } catch (const std::exception& failure) {
        Online<AppSuite>().ReportException(
            "ChoiceEventsController_StopEvent_INFO: " + std::to_string(run.Id) + " " +
                std::to_string(best.Value().size()) + " " + std::to_string(run.Step),
            failure.what());
    }
}

void FindRecordsAgain(EventRun& run) {
    if (run) return;
    Breadcrumb("CEC PLACE 10_" + std::to_string(run.Id));
    static_cast<EventRecords&>(run) = EventProgress::Current().Find(run.Id);
    if (!run) Breadcrumb("CEC PLACE 10 AGAIN");
}

}  // namespace

void SettleEvent(EventRun& run) {
    if (!Context::Exists()) Breadcrumb("CEC PLACE 01");
    Passed("01");
    Passed("02");
    RecordBestStep(run);
    Passed("03");
    EventProgress::Current().Pay(run.Reward);
    Passed("04");

    FindRecordsAgain(run);
    // Without its records the event has no name or length to report by, and counts as lost.
    const bool won = run && run.Step > run.Common->Length;
    if (run) {
        const int shownStep = std::min(run.Step, run.Common->Length);
        TheLoco().PrestigeEvent(PrestigeEventType::Income, run.Name, "event reward",
                                std::to_string(shownStep), run.Reward);
        TheLoco().PlayEventEvents(run.Name, shownStep, won ? "win event" : "lost event", run.EarlierStarts);
    }
    Passed("05");
    Passed("06");
    TheData().EventStartTimer.SaveWithCheck(Time::Now() + PauseAfter(run.Id, won));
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
