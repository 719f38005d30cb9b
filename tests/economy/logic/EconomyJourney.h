#pragma once

#include "core/Context.h"
#include "core/data/Data.h"
#include "harness/Journey.h"

namespace vellmora {

/// The main screen on the small game data, where a banknote is worth 1.
class EconomyJourney : public Journey {
protected:
    /// Past the tutorial, with neither a discount nor the request for a rating to come.
    Save Settled() {
        return Save().PastTutorial().With([never = Clock.Now().AddHours(1000)](Data& data) {
            data.Discount.SetValue({.StarterX3Element = {never, DiscountType::None}});
            data.RateUsSave.SetValue(true);
        });
    }

    /// With a passive income of 10 a second.
    Save Earning() { return Settled().Level(ItemInfoTypes::Pu, 1, 1); }

    void Begin(const Save& save) {
        UseSmallGameData();
        Start(save);
        AwaitMainScreen();
    }

    void Restart(double secondsAway = 0) {
        KillAndRestart(secondsAway);
        AwaitMainScreen();
    }

    void AwaitMainScreen() {
        ASSERT_TRUE(RunUntil([] { return TheData().MoneyActive.Active(); })) << StateName();
    }

    /// Lets time pass while touching the sky, so that no window takes the player for idle.
    void Fidget(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            TapAt(At(0.5f, 0.8f));
            Wait(1 - 2 * FrameSeconds);
        }
    }

    /// What the next second of passive income pays.
    double NextPayment() {
        const double before = Money();
        RunUntil([before] { return Money() != before; }, 2);
        return Money() - before;
    }

    double SwipeGain() {
        const double before = Money();
        Swipe();
        return Money() - before;
    }

    static double Revenue(const std::string& source) { return TheData().SessionRevenue.at(source).Value(); }
    static int Owned(BoosterType type) { return TheData().BoosterCount.at(type).Value(); }
};

}  // namespace vellmora
