/*
 * Pictures the main stage early and late in the game, the safe and the prestige window. Saves set
 * the starting point, and values that depend on the running game are written through TheData after
 * Start.
 */
#include "Shoot.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "economy/prestige/PrestigeController.h"

namespace vellmora {

namespace {

const Series Early("main-early", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial().Money(42));
    shoot.Wait(3);
    shoot.Swipe();
    shoot.Snap("main-early");
});

const Series Late("main-late", [](Shoot& shoot) {
    Save save = Save().PastTutorial().Money(128495034).Crystals(1200);
    for (int i = 0; i < 9; ++i) save.Level(ItemInfoTypes::Bu, i, 3).Level(ItemInfoTypes::Pu, i, 10);
    save.With([](Data& data) { data.TutorialPrestigeCompleted.SetValue(true); });
    shoot.Start(save);
    TheData().StockTime.SetValue(60);
    shoot.Wait(3);
    shoot.Snap("main-late");
    // Swipes build the multiplier up to 3; the limit of 500 ends the loop if it never gets there.
    for (int i = 0; i < 500 && TheData().Multiplier.Value() < 3; ++i) shoot.Swipe();
    for (int i = 0; i < 4; ++i) shoot.Swipe();
    shoot.Snap("main-streak");
    TheData().JackpotTime.SetValue(10);
    TheData().MoneyGunTime.SetValue(10);
    shoot.Wait(3);
    shoot.Snap("main-boosted");
});

const Series Safe("safe", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial().Level(ItemInfoTypes::Su, 0, 5));
    // Set after Start because the capacity is read from the running game: a capacity of 1000 would
    // give 700.
    TheData().SafeMoney.SetValue(TheData().TotalSafeCapacity.Value() * 0.7);
    shoot.Wait(1);
    shoot.Tap("SafeIcon");
    shoot.Wait(6);
    shoot.Snap("safe-first");
    shoot.Tap("SafeWindow/Grab");
    shoot.Wait(1);
    shoot.Tap("SafeIcon");
    shoot.Wait(1);
    shoot.Snap("safe-later");
});

const Series Prestige("prestige", [](Shoot& shoot) {
    shoot.Start(Save().PastTutorial());
    ControllerPrestigeWindow::ShowIcon(true);
    // Twice the price of one Income level: at a cost of 100 that is 200 points, enough for the tap
    // below with 100 to spare.
    TheData().PrestigePoints.SetValue(2 * Context::Current().Prestige.GetItemCost(PrestigeItemType::Income));
    shoot.Wait(1);
    shoot.Tap("PrestigeIcon");
    shoot.Tap("PrestigeWindow/Income");
    shoot.Wait(1);
    shoot.Snap("prestige");
});

}  // namespace

}  // namespace vellmora
