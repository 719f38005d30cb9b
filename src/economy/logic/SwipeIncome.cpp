/*
 * Each swipe event is turned into money: the banknote's value times a multiplier, then the
 * bonuses. Quick swipes build a streak that raises the multiplier in steps, and a check on every
 * tick drops it once the pause grows too long. OnSwipe and that check share Counter, _lastSwipe
 * and Data.Multiplier. While a booster runs its own multiplier is paid, though the streak is still
 * counted.
 */
#include "economy/logic/SwipeIncome.h"

#include <array>

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "economy/stage/MultiplierEffectBig.h"
#include "economy/stage/xPool.h"
#include "flow/startup/BootstrapState.h"
#include "flow/tutorial/PrestigeTutorialState.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Time.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

struct StreakStep {
    int From;
    int Swipes;
    int To;
};

// The swipes are counted anew from each step, so the top takes 10 + 20 + 20 = 50 swipes without a
// lapse.
constexpr std::array<StreakStep, 3> StreakSteps{
    {{1, 10, 2}, {2, 20, 3}, {3, 20, SwipeIncome::TopMultiplier}}};
constexpr double LongestPauseSeconds = 0.5;

/// A booster's multiplier replaces the streak's, which goes on counting underneath.
double EffectiveMultiplier() {
    const auto& boosters = TheGd().BasicBoosterInfo;
    // The jackpot is tested first and so wins over a money gun running at the same time.
    if (TheData().X20Mult.Active()) return boosters.At(BoosterType::Jackpot).ModBooster;
    if (TheData().MoneyGunTime.Value() > 0) return boosters.At(BoosterType::Moneygun).ModBooster;
    return TheData().Multiplier.Value();
}

std::string RevenueSource(double multiplier, bool byHand) {
    if (multiplier <= 3) return "swipe x" + NumberText(multiplier);
    if (multiplier == 5) {
        // A swipe by hand while the money gun runs is booked as the booster's.
        return byHand && TheData().MoneyGunTime.Value() <= 0 ? "swipe x5 hand" : "swipe x5 booster";
    }
    return TheFsm().CurrentState->Is<BootstrapState>() ? "swipe x20 jackpot tutorial" : "swipe x20 jackpot";
}

/// Raises the gain by a bonus, and books the difference to the bonus's own source.
double WithBonus(double gain, double ratio, const std::string& source) {
    if (ratio <= 1) return gain;
    // With a gain of 100 and ratios of 2 and then 1.5, the first call books 100 and the second
    // 150, as it works on the raised gain; the player gets 300.
    TheLoco().SessionRevenue(source, gain * ratio - gain);
    return gain * ratio;
}

}  // namespace

SwipeIncome::SwipeIncome() : _lastSwipe(Time::Now()) {
    _connections += GameContext::Instance->TickStream.Listen([this] { EndLapsedStreak(); });
    _connections += TheEvents().MoneySwap.Listen([this](bool byHand) { OnSwipe(byHand); });
}

void SwipeIncome::OnSwipe(bool byHand) {
    if (TheFsm().CurrentState->Is<PrestigeTutorialState>()) return;
    // The windows that open by themselves wait for this time to grow, so steady swiping holds them
    // back.
    TheEvents().TimeWithoutTap.SetValue(0);
    // Counting comes before the multiplier is read, so the tenth swipe of a streak is itself paid
    // double.
    CountTowardsStreak();

    const double multiplier = EffectiveMultiplier();
    if (multiplier > 1) xPool::Show(NumberText(multiplier));

    Data& data = TheData();
    double gain = data.CurrentPrestigeInfo.IncomeMod.Value() * (data.BilletAmmount.Value() * multiplier);
    TheLoco().SessionRevenue(RevenueSource(multiplier, byHand), gain);
    gain = WithBonus(gain, data.DoubleProfitRatio.Value(), "double profit");
    gain = WithBonus(gain, data.BuNonConsumableRatio.Value(), "do_press");
    data.Money.Add(gain);
    data.ReceivedInSecond = AmountSum(data.ReceivedInSecond, gain);
    _lastSwipe = Time::Now();
}

void SwipeIncome::CountTowardsStreak() {
    ++Counter;
    Cell<int>& multiplier = TheData().Multiplier;
    for (const StreakStep& step : StreakSteps) {
        // At the top multiplier no step matches, and Counter just goes on rising until the streak
        // lapses.
        if (multiplier.Value() != step.From || Counter < step.Swipes) continue;
        multiplier.SetValue(step.To);
        MultiplierEffectBig::Show(step.To);
        Counter = 0;
        return;
    }
}

void SwipeIncome::EndLapsedStreak() {
    // A clock set back, by the player or for winter time, would otherwise hold the streak until it caught up.
    const double pause = (Time::Now() - _lastSwipe).TotalSeconds();
    if (pause >= 0 && pause <= LongestPauseSeconds) return;
    // A lapse leads back to 1 from any step, not one step down.
    TheData().Multiplier.SetValue(1);
    Counter = 0;
}

}  // namespace vellmora
