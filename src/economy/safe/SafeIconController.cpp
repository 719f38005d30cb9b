/*
 * Keeps the safe filling and redraws its icon. A tick, or a change of boost, capacity, speed or
 * visibility, runs one callback, which passes the accrual first so that the picture and label show
 * its result. Reset repeats the redraw alone, without accrual.
 */
#include "economy/safe/SafeIconController.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "core/reactive/DispExt.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr int FullFrame = 10;

}  // namespace

void SafeIconController::Start() {
    Data& data = TheData();
    _connections += DispExt::ListenClicks(_widgets.Button, [this] { Click.Send(); });
    const auto pass = [this] {
        _accrual.Pass();
        Refresh();
    };
    _connections += DispExt::Combine(pass, {data.SafeBoostTime, data.TotalSafeCapacity, data.TotalSafeSpeed,
                                            GameContext::Instance->TickStream, data.ShowSafe});
}

void SafeIconController::Reset() {
    if (Instance != nullptr) Instance->Refresh();
}

TimeSpan SafeIconController::GetTimeForFull() {
    const double speed = SafeSpeedPerHour();
    // A speed of zero cannot be divided by, so the longest span stands in. Otherwise a capacity of
    // 300 holding 100 at 50 per hour gives 4 hours.
    if (speed <= 0) return {std::numeric_limits<std::int64_t>::max()};
    return TimeSpan::FromHours((TheData().TotalSafeCapacity.Value() - TheData().SafeMoney.Value()) / speed);
}

void SafeIconController::ActivateBoostEffect() const {
    _widgets.Animator.SetTrigger(AnimatorId("applyBoost"));
}

void SafeIconController::Refresh() const {
    _widgets.Animator.SetBool(AnimatorId("boost"), IsSafeBoosted());
    SetProcent(SafeFill());
}

void SafeIconController::SetProcent(double procent) const {
    // A fill of 0.5 gives frame 5, picture 5_sm and 50%; from 1 upwards the frame is capped at 10
    // and the label reads full.
    const int frame = std::min(Saturate<int>(procent * FullFrame), FullFrame);
    _widgets.MoneyImage.Picture =
        frame > 0 ? GameContext::Instance->SafeAtlas.GetSprite(std::to_string(frame) + "_sm") : nullptr;
    _widgets.Label.SetValue(frame == FullFrame ? Localize("Safe.full")
                                               : std::to_string(Saturate<int>(procent * 100)) + "%");
}

}  // namespace vellmora
