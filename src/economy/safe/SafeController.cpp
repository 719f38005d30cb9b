/*
 * Runs the window in which the player collects the safe's money or watches a video for a bonus. A
 * deferred show waits for a quiet moment and then enters ShowSafeState. Show lays the window out,
 * and the buttons lead to a grab, a video or a dismissal. FirstShow decides the texts, the video's
 * reward and whether the window can be dismissed, and it stays set until money is collected.
 */
#include "economy/safe/SafeController.h"

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "core/input/Events.h"
#include "economy/logic/Logic.h"
#include "economy/logic/QuietScreen.h"
#include "economy/safe/SafeAccrual.h"
#include "economy/safe/ShowSafeState.h"
#include "events/ChoiceEventsController.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

/// On the first show the video is the only choice for this long.
constexpr float GrabDelaySeconds = 5;
constexpr float RevealSeconds = 0.5f;

AdRewardEventType VideoPurpose(bool firstShow) {
    return firstShow ? AdRewardEventType::X2SafeIncome : AdRewardEventType::X2SafeCapacity;
}

bool IsQuietMoment() {
    // The order matters: TryOpenBoosterX3 is called just when the conditions before it hold, and
    // if it returns true this is not a quiet moment.
    return TheEvents().TimeWithoutTap.Value() >= TheGd().BasicAdsInfo.NonTapTime && IsOnMainScreen() &&
           !IsJackpotOrGunRunning() && !Context::Current().Logic.TryOpenBoosterX3() &&
           !ChoiceEventsController::IsEventActive();
}

/// Unless something else, such as an interstitial's aftermath, has taken the screen meanwhile.
void LeaveSafeState() {
    if (TheFsm().CurrentState->Is<ShowSafeState>()) TheFsm().ReturnToMain();
}

}  // namespace

SafeController::SafeController(Widgets widgets)
    : _widgets(std::move(widgets)),
      _frame(_widgets.Window, {.BackKeySounds = true}),
      _fullHeight(_widgets.Window.Size.Y),
      _defaultBiggerY(_widgets.BiggerButton.Owner().Position.Y) {}

void SafeController::Awake() {
    _widgets.DownloadBar.SetActive(false);
    OnClickWithSound(_widgets.BiggerButton, [this] { AskForVideo(); });
    OnClickWithSound(_widgets.GrabButton, [this] { Grab(); });
    OnClickWithSound(_widgets.CloseButton, [this] { Dismiss(); });
}

void SafeController::SetDeferredShow(float timer) {
    if (Instance == nullptr) return;
    // Drops a wait already under way, so a new request restarts the delay instead of adding a
    // second show.
    Instance->ResetDeferredShow();
    Instance->_deferredCoro = TheCoroutines().Execute(Instance->DeferredShow(timer));
}

Routine SafeController::DeferredShow(float timer) {
    co_await WaitSeconds(timer);
    _deferredShowIsActive = true;
    while (!IsQuietMoment()) co_await NextFrame();
    TheFsm().MainState->GoTo<ShowSafeState>();
}

void SafeController::ResetDeferredShow() {
    _deferredCoro.Stop();
    _deferredShowIsActive = false;
}

Routine SafeController::Show() {
    // There is no co_await in this method, so its setup runs at the call, and the returned routine
    // covers just the opening of the frame.
    ResetDeferredShow();
    Iron::Instance->RewardType = VideoPurpose(FirstShow);
    // Read and cleared in one step, so that it affects a single show.
    const bool reopened = std::exchange(_rewardReopen, false);
    Arrange(FirstShow && !_noInternet && !reopened);
    SetFill();
    // The first show gets an empty action, which leaves the player to choose between the video and
    // the grab.
    return _frame.Open(FirstShow ? Action() : [this] { Dismiss(); });
}

void SafeController::Arrange(bool delayGrab) {
    Object& bigger = _widgets.BiggerButton.Owner();
    Object& grab = _widgets.GrabButton.Owner();
    // The distance between the two buttons. With the video button at 300 and the grab button at
    // 200 it is 100: the window loses 100 of its height without the video button, and a delayed
    // grab starts the video button at 250.
    const float buttonRow = _defaultBiggerY - grab.Position.Y;
    const bool offersVideo = FirstShow || !TheData().DoubleSafeCapacity.Value();
    bigger.SetActive(offersVideo);
    _widgets.Window.Size.Y = offersVideo ? _fullHeight : _fullHeight - buttonRow;
    _widgets.CloseButton.Owner().SetActive(!FirstShow);
    _widgets.GrabText.SetValue(Localize(FirstShow ? "Safe.reward.get" : "safe_grab"));
    _widgets.BiggerText.SetValue(Localize(FirstShow ? "Safe.reward.get2" : "Safe.reward.Inc_capacity"));

    // A timer or tween left from an earlier show would overwrite the positions and alpha set
    // below, so they are stopped first.
    _grabColorCoro.Stop();
    Tween::Kill(bigger);
    Tween::Kill(grab);
    bigger.Position.Y = delayGrab ? _defaultBiggerY - buttonRow / 2 : _defaultBiggerY;
    grab.Alpha = delayGrab ? 0 : 1;
    grab.IgnoresPointer = delayGrab;
    if (delayGrab) _grabColorCoro = TheCoroutines().Execute(TimerGrabButton());
}

Routine SafeController::TimerGrabButton() {
    Object& grab = _widgets.GrabButton.Owner();
    // After 5 seconds the video button starts to move, 0.25 seconds later the grab button starts
    // to fade in, and at 5.5 seconds it accepts presses, when its fade is half done.
    co_await WaitSeconds(GrabDelaySeconds);
    Tween::MoveY(_widgets.BiggerButton.Owner(), _defaultBiggerY, RevealSeconds);
    co_await WaitSeconds(RevealSeconds / 2);
    Tween::Fade(grab, 1, RevealSeconds);
    co_await WaitSeconds(RevealSeconds / 2);
    grab.IgnoresPointer = false;
}

void SafeController::SetFill() const {
    const double fill = SafeFill();
    for (std::size_t i = 0; i < _widgets.Banknotes.size(); ++i) {
        // The comparison is strict, so an empty safe shows no full note. If there were 10 notes, a
        // fill of 0.25 would light those numbered 0, 1 and 2. The cast keeps the division from
        // being done in whole numbers.
        const bool full = fill > static_cast<double>(i) / BanknoteCount;
        _widgets.Banknotes[i]->Picture = full ? _widgets.FullSprite : _widgets.VoidSprite;
    }
    _widgets.InfoText.SetValue("$" + Utils::ShortStringCeiling(TheData().SafeMoney.Value()) + "/" +
                               Utils::ShortStringCeiling(TheData().TotalSafeCapacity.Value()) + "  $" +
                               Utils::ShortStringCeiling(SafeSpeedPerHour()) + "/" + Localize("hour"));
}

void SafeController::Hide() {
    _video.Cancel();
    _grabColorCoro.Stop();
    _frame.Close();
}

void SafeController::HideThen(Action next) {
    Hide();
    // The action is moved into the routine's own parameter, so it survives the wait after this
    // method has returned.
    TheCoroutines().Execute(CloseThen(std::move(next)));
}

Routine SafeController::CloseThen(Action next) {
    co_await _frame.CloseAndWait();
    next();
}

void SafeController::Dismiss() {
    // A press is dropped while the window takes no input, so that a second one does not start
    // another closing.
    if (TakesInput()) HideThen(LeaveSafeState);
}

void SafeController::Grab() {
    if (!TakesInput()) return;
    // Must come before Collect, which clears FirstShow.
    if (FirstShow) Context::Current().Ads.ShowInterOnAndroid();
    Collect(1);
    HideThen(LeaveSafeState);
}

void SafeController::Collect(double multiplier) {
    FirstShow = false;
    TheData().GrabPassive(multiplier);
    // The doubled capacity ends with a collection, and then just when the flag asked for it. The
    // flag is cleared as it is read, so a later collection does not end a new doubling.
    if (!std::exchange(_resetDoubleCapacity, false)) return;
    TheData().DoubleSafeCapacity.SetValue(false);
    TheData().DoubleSafeCapacity.ForceSetSave();
}

void SafeController::AskForVideo() {
    if (!TakesInput()) return;
    // The callbacks run later, so FirstShow is copied now and the result is judged by the show in
    // which the video was asked for.
    _video.Start({.Purpose = VideoPurpose(FirstShow),
                  .WaitSeconds = TheGd().BasicAdsInfo.TimeForLoadReward,
                  .OnWaiting =
                      [this](bool waiting) {
                          _widgets.DownloadBar.SetActive(waiting);
                          _widgets.BiggerPlate.Grey = waiting;
                      },
                  .BeforeShow = [this](Action show) { HideThen(std::move(show)); },
                  .OnNoVideo = [this](NoVideo why) { ExplainNoVideo(why); },
                  .OnResult = [this, first = FirstShow](bool reward) { AfterShowRewardAd(reward, first); }});
}

void SafeController::ExplainNoVideo(NoVideo why) {
    (why == NoVideo::NoInternet ? _noInternet : _rewardReopen) = true;
    // Either flag makes the next show skip the delay of the grab button. The popup is given
    // ShowSafeState as a state to go to.
    HideThen([why] { ShowNoVideoPopup(why, std::make_shared<ShowSafeState>()); });
}

void SafeController::AfterShowRewardAd(bool reward, bool firstShow) {
    // The first show has no way out without collecting, so a video that brought no reward leads
    // back to the safe.
    if (firstShow && !reward) return TheFsm().CurrentState->GoTo<ShowSafeState>();
    if (firstShow) {
        Collect(2);
    } else if (reward) {
        TheData().DoubleSafeCapacity.SetValue(true);
        TheData().DoubleSafeCapacity.ForceSetSave();
        // Clears a pending reset, which would otherwise make the next collection take away the
        // capacity just earned. The money stays in the safe here, unlike after the first video,
        // which collects it doubled.
        _resetDoubleCapacity = false;
    }
    TheFsm().ReturnToMain();
}

}  // namespace vellmora
