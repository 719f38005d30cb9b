/*
 * Opens the prestige window from its icon and buys, or fails to buy, a level of the income track.
 * The window is given the price of one level and no more, so that one purchase uses up the points.
 * Another test loads a save whose points have not been converted yet and follows them over two
 * starts.
 */
#include "core/gamedata/Gd.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "economy/prestige/PrestigeController.h"
#include "harness/Journey.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

class PrestigeJourney : public Journey {
protected:
    /// With exactly the points for the first income level.
    void OpenWindow() {
        Start(Save().PastTutorial());
        WaitForState("GameState");
        // Shows the icon by hand, because the fresh save has not earned it; the window is opened
        // by tapping it.
        ControllerPrestigeWindow::ShowIcon(true);
        TheData().PrestigePoints.SetValue(Context::Current().Prestige.GetItemCost(PrestigeItemType::Income));
        Wait(1);
        Tap("PrestigeIcon");
    }
    static int IncomeLevel() { return TheData().PrestigeItemsLevel[PrestigeItemType::Income]; }
};

TEST_F(PrestigeJourney, ABoughtLevelRaisesTheIncomeForGood) {
    OpenWindow();
    EXPECT_TRUE(Context::Current().Prestige.PossibleBuy.Value());
    EXPECT_EQ(TextOf("PrestigeWindow/Income/Buy/Cost"),
              R"(<sprite="prestige_res" index=0>    )" +
                  Utils::ShortStringFloor(Context::Current().Prestige.GetItemCost(PrestigeItemType::Income)));
    Tap("PrestigeWindow/Income");
    // The first tap spent all the points, so this one must change nothing: after the restart the
    // level is 1 and the points are 0.
    Tap("PrestigeWindow/Income");
    EXPECT_FALSE(Context::Current().Prestige.PossibleBuy.Value());
    const double factor = TheData().CurrentPrestigeInfo.IncomeMod.Value();
    EXPECT_GT(factor, 1);

    KillAndRestart();
    EXPECT_EQ(IncomeLevel(), 1);
    EXPECT_EQ(TheData().PrestigePoints.Value(), 0);
    EXPECT_EQ(TheData().CurrentPrestigeInfo.IncomeMod.Value(), factor);
}

TEST_F(PrestigeJourney, ALockedWindowNeitherSellsNorCloses) {
    OpenWindow();
    ControllerPrestigeWindow::LockWindow(PrestigeWindowLockFlags::All);
    Tap("PrestigeWindow/Income");
    // Tries both ways out, the button and the back key, since the lock has to hold against each.
    Tap("PrestigeWindow/Close");
    Back();
    Wait(1);
    EXPECT_EQ(IncomeLevel(), 0);
    EXPECT_EQ(StateName(), "PrestigeWindowState");

    ControllerPrestigeWindow::LockWindow(PrestigeWindowLockFlags::None);
    Back();
    WaitForState("GameState");
}

TEST_F(PrestigeJourney, PointsThatNoEventPaidAreCutOnceToHalfALevel) {
    Start(Save().PastTutorial().With([](Data& data) {
        data.PrestigePoints.SetValue(900);
        // Marks the save as not converted yet, which makes the next start cut its points.
        data.OldPlayerPrestigeConvert.SetValue(false);
    }));
    const PrestigeController& prestige = Context::Current().Prestige;
    const double dearer = std::max(prestige.GetItemCost(PrestigeItemType::Income),
                                   prestige.GetItemCost(PrestigeItemType::Booster));
    EXPECT_EQ(TheData().PrestigePoints.Value(), std::floor(dearer / 2));

    // The same 900 are saved again after the conversion. The frame lets them be committed before
    // the kill, and the second start has to leave them alone.
    TheData().PrestigePoints.SaveWithCheck(900);
    Frame();
    KillAndRestart();
    EXPECT_EQ(TheData().PrestigePoints.Value(), 900);
}

}  // namespace

}  // namespace vellmora
