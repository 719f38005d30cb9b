/*
 * Runs the prestige introduction as one routine. It marks the tutorial as pending, leads the
 * player to the icon with a line and an arrow, opens the window locked, explains it, then saves
 * the completion and hands the same window to the state machine.
 */
#include "flow/tutorial/PrestigeTutorialState.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "economy/prestige/UIPrestigeIcon.h"
#include "flow/QuitController.h"
#include "flow/states/PrestigeWindowState.h"
#include "flow/tutorial/Arrow.h"
#include "flow/tutorial/Dialogue.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

constexpr double IconSlideSeconds = 0.5;

void SaveNow(DbValue<bool>& flag, bool value) {
    flag.SetValue(value);
    flag.ForceSetSave();
}

void Report(int step, const std::string& name) {
    TheLoco().TutorialEvent(step, name, TutorialEventType::Prestige);
}

// The report goes out at the call itself, before the returned routine is awaited, and the dialogue
// key doubles as the step's name.
Routine ReportAndSay(int step, const std::string& key) {
    Report(step, key);
    return Dialogue::Instance->Say({key});
}

// The hold on ShowSafe lasts until the tap on the icon ends this routine. Taps on other objects
// leave it waiting, because the cast gives null for them.
Routine ClickOnIcon() {
    ControllerPrestigeWindow::ShowIcon(true);
    ConnectionCollector holds;
    holds += TheData().ShowSafe.Affect();
    co_await WaitSeconds(IconSlideSeconds);
    Arrow::Instance->SetAtButton(*ControllerPrestigeWindow::IconRect(), Orientation::HorizontalRight, -120, 0,
                                 -150);
    co_await TheEvents().Wait<TapObject>(
        [](const TapObject& tap) { return dynamic_cast<const UIPrestigeIcon*>(tap.Id) != nullptr; });
    Arrow::Instance->Hide();
}

}  // namespace

Routine PrestigeTutorialState::OnEnter(EntryArgs /*args*/) {
    Data& data = TheData();
    SaveNow(data.NeedStartFirstEvent, true);
    SaveNow(data.NeedStartPrestigeTutorial, true);
    ConnectionCollector backKey;
    backKey += QuitController::OpenOnBackKey();

    co_await ReportAndSay(1, "Prestige.tutor_1");
    TheFsm().CurrentCollector.Dispose();
    co_await ClickOnIcon();

    ControllerPrestigeWindow::LockWindow(PrestigeWindowLockFlags::All);
    // Entered by hand here so that the dialogue can run over it. GoTo receives this very object at
    // the end, hence the shared pointer.
    const auto window = std::make_shared<PrestigeWindowState>();
    co_await window->OnEnter({});
    Dialogue::Instance->KeepBelowWindows(true);
    co_await ReportAndSay(2, "Prestige.tutor_2");
    Dialogue::Instance->KeepBelowWindows(false);

    backKey.Dispose();
    Report(3, "Prestige.tutor_completed");
    ControllerPrestigeWindow::LockWindow(PrestigeWindowLockFlags::None);
    // In this order a kill between the two saves leaves both flags set, never a tutorial that is
    // neither pending nor completed.
    SaveNow(data.TutorialPrestigeCompleted, true);
    SaveNow(data.NeedStartPrestigeTutorial, false);
    TheFsm().CurrentState->GoTo(window);
}

}  // namespace vellmora
