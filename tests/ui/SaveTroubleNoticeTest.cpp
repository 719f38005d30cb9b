#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "harness/Journey.h"
#include "harness/MeteredDisk.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

class SavingFails : public Journey {
protected:
    /// Within one autosave.
    void ExpectTold(const char* key) {
        ASSERT_TRUE(RunUntil([] { return IsVisible("SaveTroubleNotice"); }, 25));
        EXPECT_EQ(TextOf("SaveTroubleNotice/Description"), Localize(key));
    }

    MeteredDisk Disk{System.Folder};
};

TEST_F(SavingFails, ThePlayerIsToldOnceWhyAndAllPlaySinceIsSavedOnceItWorks) {
    Start(Save().PastTutorial().Money(1000));
    Wait(1);
    Disk.Breaks = MeteredDisk::Fault::Full;
    // A level is written once, in the frame that buys it, and must wait for the disk as long as it takes.
    Tap("BottomBar/Business");
    Wait(1);
    Tap("Menu/Row0");
    ASSERT_EQ(Level(ItemInfoTypes::Pu, 0), 1);
    ExpectTold("save.failing_full");
    Wait(1);
    Tap("SaveTroubleNotice/Ok");
    Wait(45);
    EXPECT_FALSE(IsVisible("SaveTroubleNotice")) << "told again";

    Disk.Breaks = MeteredDisk::Fault::None;
    ASSERT_TRUE(RunUntil([] { return TheData().Db()->Trouble() == SaveTrouble::None; }, 25));
    KillAndRestart();
    EXPECT_EQ(Level(ItemInfoTypes::Pu, 0), 1);

    // Once saving worked, the next failure is told again.
    Disk.Breaks = MeteredDisk::Fault::Failing;
    ExpectTold("save.failing_error");
    Disk.Breaks = MeteredDisk::Fault::None;
    EXPECT_TRUE(RunUntil([] { return !IsVisible("SaveTroubleNotice"); }, 25)) << "still says it is failing";
}

}  // namespace

}  // namespace vellmora
