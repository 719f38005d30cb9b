#include "Shoot.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;

/// Far enough into the game for rows that are affordable, too dear, locked and finished.
Save MidGame() {
    return Save()
        .PastTutorial()
        .Money(150000)
        .Crystals(50)
        .Level(Pu, 0, 24)
        .Level(Pu, 1, 7)
        .Level(Su, 0, 12)
        .Level(Su, 1, 3)
        .Level(Bu, 0, 3)
        .Level(Bu, 1, 1)
        .With([](Data& data) {
            data.EventsLooped.SetValue(true);
            data.NonConsumableInShop.Set(Pu, 2);
            data.NonConsumableInShop.Set(Bu, 5);
        });
}

const Series Menu("menu", [](Shoot& shoot) {
    shoot.Start(MidGame());
    shoot.WaitForState("GameState");
    shoot.Wait(0.5);
    shoot.OpenTab(Pu);
    shoot.Snap("menu-business");
    shoot.OpenTab(Su);
    shoot.ScrollDown(4);
    shoot.Snap("menu-safe");
    shoot.OpenTab(Bu);
    shoot.Snap("menu-buildings");

    shoot.OpenTab(Shop);
    shoot.Snap("menu-shop");
    shoot.ScrollDown(30);
    shoot.Snap("menu-shop-end");

    // The prestige offer takes its price from the last event won.
    TheData().EventsLastPlayedScenes.Edit().front() = 99;
    for (const DiscountType offer : {DiscountType::StarterPack, DiscountType::X3}) {
        shoot.OpenTab(Pu);
        // Unannounced, or the offers would open their windows.
        TheData().DiscountStarterX3.Edit() = {DateTime::Max(), offer};
        TheData().DiscountPrestige.Edit() = {DateTime::Max(), DiscountType::Prestige};
        shoot.OpenTab(Shop);
        shoot.ScrollDown(offer == DiscountType::X3 ? 6 : 1);
        shoot.Snap(offer == DiscountType::X3 ? "menu-shop-x3" : "menu-shop-offers");
    }
    // The x3 offer ends with the shop open, and its packs go back to what they give without it.
    TheData().DiscountStarterX3.SetValue({DateTime::Max(), DiscountType::None});
    shoot.Wait(0.5);
    shoot.Snap("menu-shop-x3-ended");
});

}  // namespace

}  // namespace vellmora
