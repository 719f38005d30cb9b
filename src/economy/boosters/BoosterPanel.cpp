/*
 * Drives the column from the shared game data through bindings made once in `Start`: one slides it
 * in and out, and the others keep each booster's time and count and listen to its button. A press
 * spends nothing here; it goes on as a `TapBooster` event, or out through `NotEnoughBoosters` when
 * the count is zero. Calls about the free booster are handed to `FreeBooster`, which does the
 * work.
 */
#include "economy/boosters/BoosterPanel.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Const.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "core/input/Events.h"
#include "core/reactive/DispExt.h"
#include "economy/boosters/BoosterTimes.h"
#include "economy/boosters/FreeBooster.h"
#include "economy/stage/Streak.h"
#include "economy/states/GameState.h"
#include "flow/startup/BootstrapState.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float HiddenX = -300;
constexpr float SlideSeconds = 0.3f;
constexpr int LongTimeSeconds = 300;

// Whole seconds up to 299, hours and minutes from 300 on: 299.4 rounds to 299 and stays in
// seconds, while 3725 becomes 1 hour and 02 minutes. The safe booster is shown in hours and
// minutes even when little is left, so 45 seconds read 0:00.
std::string TimeText(BoosterType type, double secondsLeft) {
    const int seconds = Saturate<int>(RoundHalfEven(secondsLeft));
    if (seconds < LongTimeSeconds && type != BoosterType::Safe)
        return std::to_string(seconds) + Localize("sec");
    return fmt::format("{}{}:{:02}{}", seconds / 3600, Localize("hour"), seconds / 60 % 60, Localize("min"));
}

void ShowTime(const BoosterPanel::BoosterElement& element) {
    const double left = BoosterSecondsLeft(TheData(), element.Type);
    element.BoosterTimer.Owner().Parent()->SetActive(left > 0);
    if (left > 0) element.BoosterTimer.SetValue(TimeText(element.Type, left));
}

}  // namespace

BoosterPanel::BoosterPanel(std::vector<BoosterElement> boosters, FreeBooster& freeBooster)
    : Boosters(std::move(boosters)), _freeBooster(freeBooster) {}

void BoosterPanel::Start() {
    Data& data = TheData();
    Owner().Position.X = HiddenX;
    _connections += DispExt::Combine([this] { Slide(); },
                                     {data.Multiplier, data.ShowSafe, data.ShowBoosters, data.MoneyGunTime});

    for (const BoosterElement& element : Boosters) {
        // The tick is needed for the safe booster, whose saved end stands still while its time
        // runs out. Capturing `element` by reference works because it refers into `Boosters`,
        // which is const and so never moves its elements.
        _connections +=
            DispExt::Combine([&element] { ShowTime(element); },
                             {BoosterTimeSource(data, element.Type), GameContext::Instance->TickStream});
        _connections += data.BoosterCount.at(element.Type).Bind([&element](int count) {
            element.BoosterCount.SetValue(std::to_string(count));
        });
        _connections +=
            DispExt::ListenClicks(element.BoosterButton, [&element, this] { OnPressed(element.Type); });
    }
}

void BoosterPanel::Slide() {
    const Data& data = TheData();
    const State& state = *TheFsm().CurrentState;
    const bool shown = (data.ShowSafe.Active() || data.ShowBoosters.Active()) && !IsOnHotStreak() &&
                       (state.Is<GameState>() || state.Is<BootstrapState>());
    // Signals that leave the answer as it was must not start the slide again. `_shown` begins as
    // false, which matches the hidden position set in `Start`.
    if (std::exchange(_shown, shown) != shown) Tween::MoveX(Owner(), shown ? 0 : HiddenX, SlideSeconds);
}

void BoosterPanel::OnPressed(BoosterType type) {
    // Comes before the count, so a press during a running jackpot, money gun or stocks booster
    // does nothing, even when the player has none left.
    if (IsBoosterBusy(TheData(), type)) return;
    if (TheData().BoosterCount.at(type).Value() > 0) {
        TheEvents().AddEvent(TapBooster{type});
    } else {
        NotEnoughBoosters.Send(type);
    }
}

void BoosterPanel::StartAnimation(BoosterType type) {
    for (const BoosterElement& element : Boosters) {
        if (element.Type == type) element.BoosterAnimator.SetTrigger(Const::AnimatorTriggerClick);
    }
}

void BoosterPanel::Enable(bool state) {
    if (Instance != nullptr) Instance->_freeBooster.Enable(state);
}

void BoosterPanel::SetTakeBooster() {
    _freeBooster.Take();
}

void BoosterPanel::CloseBoostersBanner(bool state) {
    _freeBooster.AnswerDoubleOffer(state);
}

}  // namespace vellmora
