#include "core/data/Data.h"
#include "economy/safe/SafeAccrual.h"
#include "harness/Journey.h"
#include "harness/MeteredDisk.h"

namespace vellmora {

namespace {

class SaveWrites : public Journey {
protected:
    std::uint64_t SaveBytes() const {
        return Disk.BytesWritten("data.db") + Disk.BytesWritten("data.db-wal");
    }

    MeteredDisk Disk{System.Folder};
};

TEST_F(SaveWrites, AMinuteOfTheIdleMainScreenWritesLittle) {
    Start(Save().PastTutorial());
    Wait(5);
    Disk.ResetCounts();
    Wait(60);
    // The autosave, every 20 seconds; a time stamp committed at each of the safe's steps would make it a
    // commit every 0.3 seconds.
    EXPECT_LE(Disk.Commits(), 4);
    EXPECT_LE(SaveBytes(), 60U * 4096);
}

TEST_F(SaveWrites, AKillLosesNoneOfTheSafeAndPaysNoneOfItTwice) {
    Start(Save().PastTutorial().Level(ItemInfoTypes::Su, 0, 3));
    // Killed halfway between two autosaves.
    Wait(30);
    const double perSecond = SafeSpeedPerHour() / 3600;
    ASSERT_GT(perSecond, 0);
    const double atKill = TheData().SafeMoney.Value();
    const DateTime killedAt = Clock.TrueTime;
    KillAndRestart(300);
    // Time away is paid once the network has told the time.
    Wait(6);
    const auto expectPaidSince = [&](double before, DateTime from) {
        const double since = (Clock.TrueTime - from).TotalSeconds();
        ASSERT_LT(TheData().SafeMoney.Value(), TheData().TotalSafeCapacity.Value());
        EXPECT_NEAR(TheData().SafeMoney.Value(), before + perSecond * since, perSecond);
    };
    expectPaidSince(atKill, killedAt);

    // Killed before the next autosave, once a later time away was paid.
    Pause();
    PassTime(300);
    Resume();
    Wait(6);
    const double paid = TheData().SafeMoney.Value();
    const DateTime paidAt = Clock.TrueTime;
    KillAndRestart();
    Wait(6);
    expectPaidSince(paid, paidAt);
}

}  // namespace

}  // namespace vellmora
