/*
 * Films the booster buttons, boosters at work and the window for getting more. Established builds
 * the save that the series share, and each adds what it needs: a stock of boosters, a lost
 * connection or altered game data. Changes to the save and the game data come before Start, while
 * the network is cut only after it.
 */
#include <nlohmann/json.hpp>

#include "Shoot.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "fixtures/GameDataFiles.h"

namespace vellmora {

namespace {

using enum BoosterType;

/// Well into the game, between two discounts, with a free booster that is ready and costs a video.
Save Established(const Shoot& shoot) {
    // Dated by the shoot's own clock, so the pause covers the whole series whatever the real date
    // is.
    const DiscountElement pause{shoot.Clock.Now().AddHours(24), DiscountType::None};
    return Save()
        .PastTutorial()
        .Money(48'250)
        .Crystals(40)
        .Level(ItemInfoTypes::Pu, 0, 12)
        .Level(ItemInfoTypes::Bu, 1, 2)
        .With([pause](Data& data) {
            data.Discount.SetValue({.StarterX3Element = pause});
            data.FreeboosterUseCount.SetValue(5);
            data.FreeboosterProgress.SetValue(1000);
        });
}

const Series Running("boosters-running", [](Shoot& shoot) {
    shoot.Start(
        Established(shoot).Boosters(Jackpot, 2).Boosters(Moneygun, 1).Boosters(Stocks, 12).Boosters(Safe, 3));
    shoot.Tap("Boosters/Safe");
    shoot.Tap("Boosters/Stocks");
    shoot.Tap("Boosters/Jackpot");
    for (int swipe = 0; swipe < 8; ++swipe) shoot.Swipe();
    shoot.Snap("boosters-jackpot");
    // Started last, so that the first picture shows the other three without it and the second
    // shows all four.
    shoot.Tap("Boosters/Moneygun");
    shoot.Wait(1.5);
    shoot.Snap("boosters-all");
});

const Series Window("boosters-window", [](Shoot& shoot) {
    // This save adds no boosters, so a tap on one opens the window for getting more. The network
    // stays off for all three pictures.
    shoot.Start(Established(shoot));
    shoot.Network.Reachable = false;
    shoot.Wait(1.5);
    shoot.Snap("boosters-offline");
    shoot.Tap("Boosters/Moneygun");
    shoot.Wait(0.5);
    shoot.Snap("boosters-window");
    shoot.Tap("AddBooster/Close");
    shoot.Tap("Boosters/Jackpot");
    shoot.Wait(0.5);
    shoot.Snap("boosters-window-short");
});

/// As with game data from the remote configuration that sells no pack of stocks.
const Series WithoutPack("boosters-window-no-pack", [](Shoot& shoot) {
    // The ordered kind of JSON keeps the keys in their original order when the document is written
    // out again.
    auto document = nlohmann::ordered_json::parse(BuiltInGameData());
    auto& packs = document["Purchases"];
    for (auto pack = packs.begin(); pack != packs.end(); ++pack) {
        if ((*pack)["Id"] == "stocks_forcrystals") pack = packs.erase(pack) - 1;
    }
    // Must be in place before Start for the run to play with the altered data.
    shoot.Resources.Replaced["GameData.json"] = document.dump();
    shoot.Start(Established(shoot));
    shoot.Wait(1.5);
    shoot.Tap("Boosters/Stocks");
    shoot.Wait(0.5);
    shoot.Snap("boosters-window-no-pack");
});

}  // namespace

}  // namespace vellmora
