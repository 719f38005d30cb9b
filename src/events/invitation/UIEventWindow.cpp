/*
 * Runs the invitation to the next event, from opening to either putting it off or starting it.
 * Accept starts the event directly, or by way of a rewarded video while the cooldown runs, and
 * both ways end in DelayedStart. Leave closes the window and returns the game to its main state,
 * which has to happen before the event begins. _forced is kept from Show because it decides
 * whether putting off schedules another invitation.
 */
#include "events/invitation/UIEventWindow.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "core/routines/Coroutines.h"
#include "events/ChoiceEventsController.h"
#include "events/invitation/EventCooldown.h"
#include "events/invitation/ShowEventWindowState.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "services/analytics/Loco.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

constexpr Vec2 LabelBesideBadge{-45, 5};
constexpr Vec2 LabelAlone{0, 5};

}  // namespace

UIEventWindow::UIEventWindow(const Widgets& widgets)
    : _ui(widgets), _frame(widgets.Window, {.OpenWait = 0.4f}) {
    OnClickWithSound(widgets.StartButton, [this] { Accept(); });
    OnClickWithSound(widgets.LaterButton, [this] { PutOff(); });
}

Routine UIEventWindow::Show(bool forced) {
    _forced = forced;
    SetPressable(false);
    _ui.LoadBar.SetActive(false);
    ShowCooldown();

    const EventProgress progress = EventProgress::Current();
    if (const EventRecords next = progress.Find(progress.Next())) {
        _ui.Header.SetValue(Localize(next.Info->TitleID));
        _ui.Description.SetValue(Localize(next.Info->IntroDescriptionID));
    }
    co_await _frame.Open([this] { PutOff(); });
    // The window may have been closed while it was opening, in which case the buttons must stay
    // disabled.
    SetPressable(_frame.IsOpen());
}

void UIEventWindow::Hide() {
    // The check keeps a second call from starting Leave again once the frame is closing.
    if (_frame.IsOpen()) TheCoroutines().Execute(Leave());
}

void UIEventWindow::Update() {
    ShowCooldown();
}

void UIEventWindow::ShowCooldown() const {
    const bool needAds = EventCooldown::IsRunning();
    _ui.StartLabel.Position = needAds ? LabelBesideBadge : LabelAlone;
    Utils::SetActiveSafe(_ui.AdsPlate, needAds);
    Utils::SetActiveSafe(_ui.TimerPlate, needAds);
    if (needAds) _ui.Timer.SetValue(EventCooldown::Countdown());
}

void UIEventWindow::SetPressable(bool pressable) const {
    _ui.StartButton.Interactable = _ui.LaterButton.Interactable = pressable;
}

void UIEventWindow::PutOff() {
    // Putting off is ignored while a video is showing, so that its result still finds the window
    // in place.
    if (_video.IsShowing()) return;
    Hide();
    // Only an invitation that opened by itself is scheduled again, two minutes from now; one
    // opened from the icon leaves the schedule as it was.
    if (_forced) TheData().NextShowingEventWindow.SetValue(Time::Now().AddMinutes(EventCooldown::Minutes));
}

void UIEventWindow::CloseFrame() {
    // A pending video request is dropped first, so that it does not outlast the window.
    _video.Cancel();
    SetPressable(false);
    _frame.Close();
}

Routine UIEventWindow::Leave() {
    CloseFrame();
    co_await _frame.CloseAndWait();
    // The game may have gone elsewhere meanwhile, or opened the window anew.
    if (!_frame.IsOpen() && TheFsm().CurrentState->Is<ShowEventWindowState>()) TheFsm().ReturnToMain();
}

void UIEventWindow::Accept() {
    // The cooldown is checked at the press, so a player who waited it out with the window open
    // starts without a video.
    if (EventCooldown::IsRunning()) return TryShowAds();
    TheCoroutines().Execute(DelayedStart());
}

void UIEventWindow::TryShowAds() {
    const auto explain = [this](NoVideo why) {
        CloseFrame();
        // The new state carries _forced over, so an invitation shown again after the popup keeps
        // its kind.
        ShowNoVideoPopup(why, std::make_shared<ShowEventWindowState>(_forced));
    };
    const auto finish = [this](bool rewarded) {
        if (!rewarded) return SetPressable(true);
        TheCoroutines().Execute(DelayedStart());
    };
    SetPressable(false);
    _video.Start({.Purpose = AdRewardEventType::SkipEventTimer,
                  .OnWaiting = [this](bool waiting) { _ui.LoadBar.SetActive(waiting); },
                  .OnNoVideo = explain,
                  .OnResult = finish});
}

Routine UIEventWindow::DelayedStart() {
    // The event starts only after the window is gone and the main state is back, and Cancel then
    // ends the cooldown that a video may have skipped.
    co_await Leave();
    EventCooldown::Cancel();
    if (_forced) TheLoco().OffersEvent("event popapp auto", "clicked");
    ChoiceEventsController::Instance->StartCurrentEvent();
}

}  // namespace vellmora
