#include "economy/logic/EconomyJourney.h"
#include "economy/safe/SafeAccrual.h"
#include "harness/MeteredDisk.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;

constexpr double Hour = 3600;
/// A saved time stamp keeps whole milliseconds.
constexpr double Cent = 0.01;
/// The boost's countdown runs a frame ahead of its end stamp, and each start of a row takes that frame off:
/// a few frames of doubling in all.
constexpr double BoostLag = 0.2;

/// The safe over runs that end in each of the ways that a run ends.
class SafeEnding : public EconomyJourney {
protected:
    struct Ending {
        const char* Name;
        std::function<void()> End;
    };

    /// What the safe held when the game was left, and the moment up to which it was paid.
    struct Left {
        double Safe;
        DateTime PaidUpTo;
    };

    /// A safe that fills by 1 a second and holds about three hours.
    Save Filling() { return Settled().Level(Su, 0, 1).Level(Su, 1, 1); }

    /// Ends the run that found a gap, while the time server that would let it be paid has not answered yet.
    std::vector<Ending> Endings() {
        const auto answer = [this] {
            Network.Stalled.clear();
            ASSERT_TRUE(RunUntil([this] { return IsPaidUp(); }));
        };
        return {
            {.Name = "closed before the time was told",
             .End =
                 [this] {
                     Wait(0.8);
                     Quit();
                 }},
            {.Name = "killed before the time was told",
             .End =
                 [this] {
                     Wait(0.8);
                     Kill();
                 }},
            {.Name = "killed between the credit and its commit",
             .End =
                 [this, answer] {
                     Disk.Breaks = MeteredDisk::Fault::Failing;
                     answer();
                     Kill();
                     Disk.Breaks = MeteredDisk::Fault::None;
                 }},
            {.Name = "killed once the credit was committed",
             .End =
                 [this, answer] {
                     answer();
                     Frame();
                     Kill();
                 }},
        };
    }

    /// And saves it so, with its stamp.
    void EmptyTheSafe() {
        Data& data = TheData();
        data.SafeMoney.SetValue(0);
        data.SafeMoney.ForceSetSave();
        data.SafeMoneyTime.ForceSetSave();
        Frame();
    }

    Left Leave() {
        const Left left{TheData().SafeMoney.Value(), TheData().SafeMoneyTime.Value()};
        Quit();
        return left;
    }

    /// Away for that long, and back with a time server that does not answer.
    void ComeBackAfter(double seconds) {
        PassTime(seconds);
        Network.Stalled.insert(Settings.TimeServers.at(0));
        Start();
        AwaitMainScreen();
    }

    /// Back again, with a time server that answers, once the time away is paid.
    void ComeBack() {
        Network.Stalled.clear();
        Start();
        AwaitMainScreen();
        ASSERT_TRUE(RunUntil([this] { return IsPaidUp(); }));
    }

    /// Up to the last step of play.
    bool IsPaidUp() const { return (Clock.Now() - TheData().SafeMoneyTime.Value()).TotalSeconds() < 1; }

    /// What the safe was paid since it was left, and for how many seconds.
    static std::pair<double, double> PaidSince(const Left& left) {
        const Data& data = TheData();
        EXPECT_LT(data.SafeMoney.Value(), data.TotalSafeCapacity.Value());
        return {data.SafeMoney.Value() - left.Safe,
                (data.SafeMoneyTime.Value() - left.PaidUpTo).TotalSeconds()};
    }

    MeteredDisk Disk{System.Folder};
};

TEST_F(SafeEnding, AnHourAwayIsPaidOnceHoweverTheRunThatFoundItEnds) {
    Begin(Filling());
    for (const bool inTheBackground : {false, true}) {
        for (const Ending& ending : Endings()) {
            SCOPED_TRACE(testing::Message() << ending.Name << (inTheBackground ? ", in the background" : ""));
            EmptyTheSafe();
            Left left{TheData().SafeMoney.Value(), TheData().SafeMoneyTime.Value()};
            if (inTheBackground) {
                Pause();
                PassTime(Hour);
                Network.Stalled.insert(Settings.TimeServers.at(0));
                Resume();
            } else {
                left = Leave();
                ComeBackAfter(Hour);
            }
            ending.End();
            ComeBack();
            const auto [paid, seconds] = PaidSince(left);
            EXPECT_NEAR(paid, seconds, Cent);
        }
    }
}

TEST_F(SafeEnding, DoubleProfitThatRanWhileClosedIsPaidOnceHoweverTheRunThatFoundItEnds) {
    // The boost doubles the safe's filling, and outlasts every row.
    Begin(Filling());
    for (const Ending& ending : Endings()) {
        SCOPED_TRACE(ending.Name);
        Data& data = TheData();
        data.SafeMoney.SetValue(0);
        data.DoubleProfitRemainTime.SetValue(Hour);
        data.DoubleProfitEndTimeStamp.SetValue(Clock.Now().AddSeconds(Hour));
        // Until the safe has taken a step with it.
        Wait(0.5);
        const Left left = Leave();
        ComeBackAfter(600);
        ending.End();
        ComeBack();
        const auto [paid, seconds] = PaidSince(left);
        EXPECT_LE(paid, 2 * seconds + Cent) << "never twice";
        EXPECT_GE(paid, 2 * seconds - BoostLag);
    }
}

TEST_F(SafeEnding, AKillAfterAGrabPaysTheTimeBeforeItOnce) {
    Begin(Filling());
    // Well after the save pass of the start, and before the autosave.
    Wait(15);
    TheData().GrabPassive(1);
    const Left left{0, TheData().SafeMoneyTime.Value()};
    Frame();
    Restart(5);
    ASSERT_TRUE(RunUntil([this] { return IsPaidUp(); }));
    const auto [paid, seconds] = PaidSince(left);
    EXPECT_NEAR(paid, seconds, Cent);
}

}  // namespace

}  // namespace vellmora
