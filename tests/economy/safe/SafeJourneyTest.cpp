/*
 * Checks how much the safe is credited for time away, and how its window may be left. The accrual
 * tests set a speed of 1 an hour, so the money gained reads directly as hours, and move the clock
 * while the game is paused. They vary the network, the device's clock, the capacity and the double
 * profit. The window tests fill the safe by hand and follow the state names.
 */
#include "economy/safe/SafeAccrual.h"
#include "economy/safe/SafeController.h"
#include "economy/safe/SafeIconController.h"
#include "harness/Journey.h"

namespace vellmora {

namespace {

constexpr double Hour = 3600;

class SafeJourney : public Journey {
protected:
    /// Leaves the game, and returns how many hours of filling the safe was credited with.
    double HoursCreditedAfter(double hoursAway) {
        Pause();
        const double before = TheData().SafeMoney.Value();
        PassTime(hoursAway * Hour);
        Resume();
        // Leaves time for the credit to arrive. The safe fills meanwhile, but six seconds are less
        // than 0.002 hours, well within the tolerance of 0.01.
        Wait(6);
        return (TheData().SafeMoney.Value() - before) / SafeSpeedPerHour();
    }

    /// With a safe that takes a thousand hours to fill.
    void Begin() {
        Start(Save().PastTutorial());
        TheData().TotalSafeSpeed.SetValue(1);
        TheData().TotalSafeCapacity.SetValue(1000);
        WaitForState("GameState");
    }
};

TEST_F(SafeJourney, ATrueClockEarnsTheWholeNightAndACrashDoesNotLoseIt) {
    Begin();
    EXPECT_NEAR(HoursCreditedAfter(10), 10, 0.01);
    KillAndRestart();
    EXPECT_GE(TheData().SafeMoney.Value(), 10);
}

TEST_F(SafeJourney, TimeAwayFillsTheSafeToItsCapacityAndNoFurther) {
    Begin();
    TheData().TotalSafeCapacity.SetValue(10);
    for (const auto& [hoursAway, holds] : {std::pair{9.0, 9.0}, {10.0, 10.0}, {11.0, 10.0}}) {
        // Emptied for each case, so that what it holds afterwards is the credit alone: 9 hours
        // give 9, while 10 and 11 both give 10.
        TheData().SafeMoney.SetValue(0);
        HoursCreditedAfter(hoursAway);
        EXPECT_NEAR(TheData().SafeMoney.Value(), holds, 0.01) << hoursAway << " hours away";
    }
}

TEST_F(SafeJourney, DoubleProfitThatRanWhileAwayIsCreditedOnce) {
    Begin();
    const double before = TheData().SafeMoney.Value();
    // The stored hour of double profit is credited within the next second. Two hours away then
    // give 2 and not 3, since the hour has been used up.
    TheData().DoubleProfitSafeTime.SetValue(Hour);
    Wait(1);
    EXPECT_NEAR((TheData().SafeMoney.Value() - before) / SafeSpeedPerHour(), 1, 0.01);
    EXPECT_NEAR(HoursCreditedAfter(2), 2, 0.01);
}

TEST_F(SafeJourney, AClockSetForwardEarnsNothing) {
    Begin();
    // Moves the device's clock ten hours ahead without any time passing, as a player might by
    // hand.
    Clock.Skew = TimeSpan::FromHours(10);
    EXPECT_NEAR(HoursCreditedAfter(0), 0, 0.01);
}

TEST_F(SafeJourney, WithoutNetworkFourHoursCountUntilTheAllowanceIsSpent) {
    Begin();
    HoursCreditedAfter(1);
    Network.Reachable = false;
    // Each absence lasts ten hours but counts for four. Six of them use up 24 hours, and the
    // seventh earns nothing.
    for (const double hours : {4, 4, 4, 4, 4, 4, 0}) EXPECT_NEAR(HoursCreditedAfter(10), hours, 0.01);
}

TEST_F(SafeJourney, TheFirstShowEndsOnlyByCollecting) {
    Begin();
    TheData().SafeMoney.SetValue(500);
    Tap("SafeIcon");
    Wait(1);
    Back();
    Wait(1);
    EXPECT_EQ(StateName(), "ShowSafeState");
    Tap("SafeWindow/Grab");
    WaitForState("GameState");
    EXPECT_GE(Money(), 500);
    // Not compared with 0, because the safe goes on filling after it has been collected.
    EXPECT_LT(TheData().SafeMoney.Value(), 1);

    Wait(0.5);
    Tap("SafeIcon");
    Tap("SafeWindow/Close");
    WaitForState("GameState");
}

TEST_F(SafeJourney, ALaterShowClosesByButtonOrBackKeyWithTheirSoundAndSilentlyByTheOverlay) {
    Begin();
    // Lifts the rule that the first show ends by collecting, which would keep all three exits from
    // working.
    SafeController::Instance->FirstShow = false;
    const struct {
        const char* Name;
        Action Leave;
        int Clicks;
    } exits[] = {{"button", [&] { Tap("SafeWindow/Close"); }, 1},
                 {"back key", [&] { Back(); }, 1},
                 {"overlay", [&] { TapAt(At(0.5f, 0.13f)); }, 0}};
    for (const auto& [name, leave, clicks] : exits) {
        SCOPED_TRACE(name);
        Tap("SafeIcon");
        Wait(1);
        ASSERT_EQ(StateName(), "ShowSafeState");
        // Read after the window has opened, so that a click sound made by opening it is not
        // counted for the exit.
        const int before = Audio.Started["button_click"];
        leave();
        Wait(0.5);
        EXPECT_EQ(StateName(), "GameState");
        EXPECT_EQ(Audio.Started["button_click"] - before, clicks);
    }
}

}  // namespace

}  // namespace vellmora
