#include <algorithm>

#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/gamedata/Localize.h"
#include "flow/purchases/PurchaseState.h"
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

    void Open(const std::string& tab) {
        Wait(0.5);
        Tap("BottomBar/" + tab);
        Wait(0.5);
    }

    /// A cell of the shop's list, which may stand below its fold.
    void ScrollToAndTap(const std::string& cell) {
        const std::string button = "Menu/" + cell + "/Button";
        for (int notch = 0; notch < 40 && !CanTap(button); ++notch) Wheel(At(0.5f, 0.4f), -1);
        Tap(button);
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

// The notice says what still sells and what does not; both must hold.
TEST_F(SavingFails, LevelsAndWhatCrystalsPayStillSellAndOnlyPaymentsAndTheWipeAreRefused) {
    Start(Save().PastTutorial().Money(1000).Crystals(100));
    Wait(1);
    Disk.Breaks = MeteredDisk::Fault::Full;
    TheData().Money.ForceSetSave();
    ExpectTold("save.failing_full");
    Wait(1);
    Tap("SaveTroubleNotice/Ok");

    Open("Business");
    Tap("Menu/Row0");
    EXPECT_EQ(Level(ItemInfoTypes::Pu, 0), 1);
    Tap("Menu/Close");
    Open("Shop");
    ScrollToAndTap("booster_stocks");
    EXPECT_EQ(TheData().BoosterCount.at(BoosterType::Stocks).Value(), 3);
    EXPECT_EQ(Crystals(), 75);
    WaitForState("ShowMenuState");
    Tap("Menu/Close");
    WaitForState("GameState");

    const auto pack = std::ranges::find(TheGd().Purchases, "crystals_1", &PurchaseInfo::GetName);
    ASSERT_NE(pack, TheGd().Purchases.end());
    TheFsm().CurrentState->GoTo<PurchaseState>(pack->Id, ButtonClick::None);
    WaitForVisible("Toast/Message");
    EXPECT_EQ(TextOf("Toast/Message"), Localize("message_purchase_unsaved"));
    EXPECT_EQ(Crystals(), 75);
    WaitForState("GameState");

    Wait(1);
    Tap("Bars/Options");
    WaitForState("ShowOptionsState", 2);
    Wait(0.8);
    Tap("Options/RemoveProgress");
    Tap("WipeConfirm/Confirm");
    WaitForVisible("Popup");
    EXPECT_EQ(TextOf("Popup/Description"), Localize("save.wipe_refused"));
    Wait(1);
    Tap("Popup/Ok");
    WaitForState("GameState");

    // What sold is kept once saving works again; the wipe has erased nothing.
    Disk.Breaks = MeteredDisk::Fault::None;
    ASSERT_TRUE(RunUntil([] { return TheData().Db()->Trouble() == SaveTrouble::None; }, 25));
    KillAndRestart();
    EXPECT_EQ(Level(ItemInfoTypes::Pu, 0), 1);
    EXPECT_EQ(TheData().BoosterCount.at(BoosterType::Stocks).Value(), 3);
    EXPECT_EQ(Crystals(), 75);
}

}  // namespace

}  // namespace vellmora
