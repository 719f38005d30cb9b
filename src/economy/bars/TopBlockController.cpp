/*
 * Keeps the top bar in step with the game's data. Crystals and money are bound to their counters,
 * while two endless coroutines handle what depends on time: one shows the income of each second,
 * the other runs down the stocks booster and its badge. The countdown also ends the booster's
 * effect, so it is more than display.
 */
#include "economy/bars/TopBlockController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "economy/logic/Logic.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

/// From these amounts on, the counters abbreviate.
constexpr double MaxPlainMoney = 1e9;
constexpr double MaxPlainCrystals = 1e4;

constexpr double StocksStepSeconds = 0.3;
constexpr double BadgeLeaveSeconds = 0.6;
constexpr int BadgeActive = AnimatorId("active");

// Rounds up, so 12.3 shows as 13 and any fraction above 0 shows as 1. The limit is tested before
// rounding: 999999999.5 is still written in full, as 1000000000.
std::string CounterText(double amount, double maxPlain) {
    if (std::abs(amount) < maxPlain) return std::to_string(Saturate<std::int64_t>(std::ceil(amount)));
    return Utils::ShortStringCeiling(amount);
}

}  // namespace

void TopBlockController::Start() {
    Data& data = TheData();
    _connections += data.Crystals.Bind([this](std::int64_t crystals) {
        _widgets.CrystalsCounter.SetValue(CounterText(static_cast<double>(crystals), MaxPlainCrystals));
    });
    _connections += data.Money.Bind([this](double money) { SetNumber(money); });
    _connections += DispExt::ListenClicks(_widgets.OptionsButton, [] { TheEvents().AddEvent(TapOptions{}); });
    // Both go on while a choice event has the bar switched off.
    TheCoroutines().Execute(CountDownStocks());
    TheCoroutines().Execute(ShowIncome());
}

void TopBlockController::SetNumber(double money) const {
    _widgets.Money.SetValue(CounterText(money, MaxPlainMoney));
}

Routine TopBlockController::ShowIncome() const {
    for (;;) {
        // Takes the sum and sets it back to 0 in one step, so each pass shows only what came in
        // since the one before.
        const double received = std::exchange(TheData().ReceivedInSecond, 0);
        _widgets.SpeedText.SetValue(Localize("speed", Utils::ShortStringCeiling(received)));
        co_await WaitSeconds(1);
    }
}

// Each pass of the outer loop is one run of the booster: wait for time, show the badge, count
// down, end the effect, hide the badge.
Routine TopBlockController::CountDownStocks() const {
    DbValue<double>& timeLeft = TheData().StockTime;
    Animator& badge = _widgets.StockBoostAnimator;
    for (;;) {
        badge.Owner().SetActive(false);
        while (timeLeft.Value() <= 0) co_await NextFrame();
        badge.Owner().SetActive(true);
        badge.SetBool(BadgeActive, true);
        while (timeLeft.Value() > 0) {
            // A wait can overrun its step, so the time really passed is taken off. With 0.2 left
            // and 0.35 passed, the result is held at 0.
            const double from = Time::SinceStart();
            co_await WaitSeconds(StocksStepSeconds);
            // The value is read again after the wait, so time added meanwhile is kept.
            timeLeft.SetValue(std::max(0.0, timeLeft.Value() - (Time::SinceStart() - from)));
        }
        Context::Current().Logic.SetStopBoosterX3();
        badge.SetBool(BadgeActive, false);
        // Leaves the badge on for its closing animation before the next pass switches it off. Time
        // added during this wait starts a new run straight after.
        co_await WaitSeconds(BadgeLeaveSeconds);
    }
}

}  // namespace vellmora
