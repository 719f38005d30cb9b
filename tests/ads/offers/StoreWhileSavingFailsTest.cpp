/*
 * Fills the disk under a game, either while it runs or before its first save, and checks that an
 * order then ends in a message instead of the store sheet. In the first case the disk recovers and
 * selling must resume without a restart.
 */
#include "ads/offers/OfferJourney.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "harness/MeteredDisk.h"
#include "harness/Sight.h"
#include "harness/TutorialPlay.h"

namespace vellmora {

namespace {

class StoreWhileSavingFails : public OfferJourney {
protected:
    MeteredDisk Disk{System.Folder};
};

TEST_F(StoreWhileSavingFails, NothingIsSoldUntilSavingWorksAgain) {
    Start(WithoutOffers());
    Disk.Breaks = MeteredDisk::Fault::Full;
    // Gives the next frame something to write, so that the full disk is noticed at once.
    TheData().Money.ForceSetSave();
    Frame();
    WaitForVisible("SaveTroubleNotice");
    Wait(1);
    Tap("SaveTroubleNotice/Ok");

    Order("crystals_1");
    WaitForVisible("Toast/Message");
    EXPECT_EQ(TextOf("Toast/Message"), Localize("message_purchase_unsaved"));
    EXPECT_FALSE(IsVisible("StoreSheet"));
    ExpectMainScreen();
    EXPECT_EQ(Services().Store.Sales(), 0);

    Disk.Breaks = MeteredDisk::Fault::None;
    // The limit of 25 leaves room for the autosave, which comes every 20 seconds, to succeed and
    // clear the trouble.
    ASSERT_TRUE(RunUntil([] { return TheData().Db()->Trouble() == SaveTrouble::None; }, 25));
    Order("crystals_1");
    WaitForVisible("StoreSheet");
}

TEST_F(StoreWhileSavingFails, AFullDiskAtTheStartIsToldAsSuchAndThatRunSellsNothing) {
    // Too full for a first save to be made at all.
    Disk.Breaks = MeteredDisk::Fault::Full;
    Start();
    WaitForVisible("SaveNotice");
    EXPECT_EQ(TextOf("SaveNotice/Description"), Localize("save.unavailable_full"));
    Tap("SaveNotice/Ok");
    // No save could be made, so the game begins as a first run and the shop is reached only
    // through the tutorial.
    PlayFirstRunTutorial(*this);

    Order("crystals_1");
    WaitForVisible("Toast/Message");
    EXPECT_EQ(TextOf("Toast/Message"), Localize("message_purchase_unsaved"));
    EXPECT_EQ(Services().Store.Sales(), 0);
}

}  // namespace

}  // namespace vellmora
