#include "Shoot.h"
#include "core/input/Events.h"
#include "economy/menu/ButtonClickUtilities.h"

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

void OpenTab(Shoot& shoot, ItemInfoTypes tab) {
    TheEvents().AddEvent(TapButton{ButtonClickUtilities::ToButtonClick(tab)});
    shoot.Wait(0.7);
}

void ScrollDown(Shoot& shoot, float notches) {
    shoot.Wheel(Shoot::At(0.5f, 0.3f), -notches);
    shoot.Wait(0.2);
}

const Series Menu("menu", [](Shoot& shoot) {
    shoot.Start(MidGame());
    shoot.WaitForState("GameState");
    shoot.Wait(0.5);
    OpenTab(shoot, Pu);
    shoot.Snap("menu-business");
    OpenTab(shoot, Su);
    ScrollDown(shoot, 4);
    shoot.Snap("menu-safe");
    OpenTab(shoot, Bu);
    shoot.Snap("menu-buildings");

    OpenTab(shoot, Shop);
    shoot.Snap("menu-shop");
    ScrollDown(shoot, 30);
    shoot.Snap("menu-shop-end");

    // The prestige offer takes its price from the last event won.
    TheData().EventsLastPlayedScenes.Edit().front() = 99;
    for (const DiscountType offer : {DiscountType::StarterPack, DiscountType::X3}) {
        OpenTab(shoot, Pu);
        // Unannounced, or the offers would open their windows.
        TheData().DiscountStarterX3.Edit() = {DateTime::Max(), offer};
        TheData().DiscountPrestige.Edit() = {DateTime::Max(), DiscountType::Prestige};
        OpenTab(shoot, Shop);
        ScrollDown(shoot, offer == DiscountType::X3 ? 6 : 1);
        shoot.Snap(offer == DiscountType::X3 ? "menu-shop-x3" : "menu-shop-offers");
    }
});

}  // namespace

}  // namespace vellmora
