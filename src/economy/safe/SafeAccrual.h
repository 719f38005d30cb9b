#pragma once

#include "core/routines/Coroutines.h"
#include "platform/base/DateTime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

bool IsSafeBoosted();
/// With the safe booster, while that runs.
double SafeSpeedPerHour();
/// What the safe holds, as a fraction of its capacity.
double SafeFill();

/// Fills the safe with the passing of time. Time spent away counts in full when the network confirms the
/// device's clock, not at all when it contradicts it, and up to an allowance when there is no network.
///
/// The safe's time stamp moves only with the money paid up to it, so that however a run ends, the save
/// either holds a gap with its credit or still holds the whole gap for the next start to pay.
class SafeAccrual {
public:
    /// Credits the time since the last pass, and the double profit's seconds that the safe is owed, with the
    /// first gap after they were left to it, however short. That gap is paid at the rate without double
    /// profit: a boost that is still on at the return would otherwise pay its time twice over.
    void Pass();

private:
    /// The terms at the moment of a pass, which hold for its whole gap.
    struct Terms {
        double SpeedPerSecond = 0;
        double Capacity = 0;
        bool Boosted = false;
        /// Paid on top of the gap, at the same speed.
        float ExtraSeconds = 0;
    };

    Routine CheckWithInet(DateTime now, DateTime from, Terms terms);
    /// Play goes on while the credit waits, the stamp held before the gap. When the gap is paid without the
    /// boost's rate, for the double profit that ran while the game was closed, the double profit of that time
    /// is owed to the safe in the same way, for the next start should the run end first. It is saved with
    /// the boost's time left, by the save pass.
    void OweDoubleProfitWhileWaiting(DateTime now);
    static void Credit(double seconds, Terms terms);
    /// Moves the stamp to `now`, up to which the money is paid, and takes the extra seconds off what is owed.
    /// `atOnce` writes all of it in this frame's commit.
    static void Close(DateTime now, Terms terms, bool atOnce);

    /// The credit of time away, while it waits for the network's time. The passes wait with it, so the gap
    /// stays in the stamp until it is paid.
    Coro _awayCredit;
    DateTime _waitedUpTo;
    bool _waitPaysClosedTime = false;
    /// Taken back by the credit.
    float _owedWhileWaiting = 0;
};

}  // namespace vellmora
