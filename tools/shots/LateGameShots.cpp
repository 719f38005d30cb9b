// The game at its extremes: weeks of play, fortunes past 1e30, rows that cannot grow or cannot be paid for,
// and a save that has nothing yet.

#include <algorithm>
#include <cmath>

#include "Shoot.h"
#include "ads/boosters/BoosterX3State.h"
#include "ads/video/ShowAdWindowState.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/ButtonClickUtilities.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "events/EventProgress.h"
#include "fixtures/GameDataFiles.h"
#include "flow/purchases/SuggestInAppState.h"
#include "harness/EventPlay.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

using enum ItemInfoTypes;

/// The most levels of a business or safe upgrade that weeks of play buy.
constexpr int MostLevels = 400;

const Gd& GameData() {
    static const std::shared_ptr<Gd> gd = GameDataReader::Read(BuiltInGameData()).Data;
    return *gd;
}

/// How many levels of an item a player with that fortune has bought: as many as cost a tenth of it.
int LevelsWithin(const ItemInfo& item, double growth, double money) {
    const double levels = std::log(money / 10 / item.Price) / std::log(growth) + 1;
    return std::clamp(Saturate<int>(levels), 0, MostLevels);
}

/// Weeks into the game: what the fortune buys is bought, the permanent boosts and the prestige tracks are at
/// or near their tops, every achievement is earned and every event played. The money gun has run out, so that
/// a tap opens its window.
Save LateGame(double money) {
    const Gd& gd = GameData();
    Save save = Save().PastTutorial().Money(money).Crystals(48'765);
    for (const auto& [type, growth] : {std::pair{Pu, gd.UpgradeEntityData.BusinessCostMultiplier},
                                       {Su, gd.UpgradeEntityData.ReputationCostMultiplier}}) {
        const std::vector<ItemInfo>& items = gd.Items.At(type);
        for (int i = 0; i < std::ssize(items); ++i)
            save.Level(type, i, LevelsWithin(items[i], growth, money));
    }
    const std::vector<ItemInfo>& buildings = gd.Items.At(Bu);
    for (int i = 0; i < std::ssize(buildings) && buildings[i].Price * 5 <= money; ++i) save.Level(Bu, i, 3);
    save.Boosters(BoosterType::Jackpot, 9'999).Boosters(BoosterType::Stocks, 9'999);
    const std::size_t events = gd.EventsBindInfo.PlayEventsIDs.size();
    return save.Boosters(BoosterType::Safe, 999).With([money, events](Data& data) {
        data.TutorialPrestigeCompleted.SetValue(true);
        data.OldPlayerPrestigeConvert.SetValue(true);
        data.EventsLooped.SetValue(true);
        data.EventsLastPlayedScenes.SetValue(std::vector(events, EventProgress::MaxSteps + 1));
        data.EventsShowedPrestigeDiscounts.SetValue(std::vector(events, true));
        data.TotalReceivedMoney.SetValue(money * 40);
        data.PrestigePoints.SetValue(123'456'789);
        data.ReceivedPrestigePoints.SetValue(987'654'321);
        // One track at its top, the other a level below it.
        data.PrestigeItemsLevel.Set(PrestigeItemType::Income, 25);
        data.PrestigeItemsLevel.Set(PrestigeItemType::Booster, 24);
        for (const ItemInfoTypes type : {Pu, Su, Bu}) data.NonConsumableInShop.Set(type, 5);
        for (const auto& member : EnumMembers<AchievementType>) data.Achievements.Set(member.Value, true);
        data.SafeMoney.SetValue(money / 100);
    });
}

void CloseMenu(Shoot& shoot) {
    shoot.Back();
    shoot.Wait(0.7);
}

void SnapAfter(Shoot& shoot, double seconds, const std::string& name) {
    shoot.Wait(seconds);
    shoot.Snap(name);
}

/// The main screen and the menu's four lists, at the top and at the bottom.
void SnapMenu(Shoot& shoot, const std::string& name) {
    SnapAfter(shoot, 1.5, name + "-main");
    for (const auto& [tab, tabName] : {std::pair{Pu, "business"}, {Su, "upgrades"}, {Bu, "buildings"}}) {
        shoot.OpenTab(tab);
        shoot.ScrollDown(-200);
        shoot.Snap(name + "-" + tabName);
        shoot.ScrollDown(200);
        shoot.Snap(name + "-" + tabName + "-end");
    }
    shoot.OpenTab(Shop);
    shoot.ScrollDown(-200);
    shoot.Snap(name + "-shop");
    shoot.ScrollDown(200);
    shoot.Snap(name + "-shop-end");
    CloseMenu(shoot);
}

void SnapFortune(Shoot& shoot, double money, const std::string& name) {
    shoot.Start(LateGame(money));
    SnapMenu(shoot, name);
}

// A series each, so that nothing of one fortune's run is left in the next one's save.
const Series Fortune15("late-1e15", [](Shoot& shoot) { SnapFortune(shoot, 1.5e15, "late-1e15"); });
const Series Fortune21("late-1e21", [](Shoot& shoot) { SnapFortune(shoot, 2.34e21, "late-1e21"); });
const Series Fortune30("late-1e30", [](Shoot& shoot) { SnapFortune(shoot, 5.67e30, "late-1e30"); });
const Series Fortune47("late-1e47", [](Shoot& shoot) { SnapFortune(shoot, 8.9e47, "late-1e47"); });
// Past any fortune that play can make: the sums are written with a power of ten.
const Series Fortune70("late-1e70", [](Shoot& shoot) {
    shoot.Start(LateGame(1.23e70));
    SnapAfter(shoot, 1.5, "late-1e70-main");
    shoot.OpenTab(Pu);
    shoot.Snap("late-1e70-business");
});

/// The windows that show amounts of money, prestige points or crystals.
void SnapWindows(Shoot& shoot, double money, const std::string& name) {
    shoot.Start(LateGame(money));
    shoot.Wait(1);
    shoot.Tap("SafeIcon");
    SnapAfter(shoot, 1.5, name + "-safe");
    SnapAfter(shoot, 5, name + "-safe-later");
    shoot.Tap("SafeWindow/Grab");
    shoot.Wait(1);

    ControllerPrestigeWindow::ShowIcon(true);
    shoot.Wait(0.5);
    shoot.Tap("PrestigeIcon");
    SnapAfter(shoot, 1, name + "-prestige");
    shoot.Back();
    shoot.Wait(1);

    shoot.Tap("Boosters/Moneygun");
    SnapAfter(shoot, 0.5, name + "-booster-window");
    shoot.Tap("AddBooster/Close");
    for (const char* booster : {"Boosters/Safe", "Boosters/Stocks", "Boosters/Jackpot"}) shoot.Tap(booster);
    for (int i = 0; i < 500 && TheData().Multiplier.Value() < 5; ++i) shoot.Swipe();
    for (int i = 0; i < 4; ++i) shoot.Swipe();
    shoot.Snap(name + "-boosted");
    SnapAfter(shoot, 1, name + "-boosted-later");

    TheFsm().CurrentState->GoTo<SuggestInAppState>(TheData().Money.Value() * 3, ButtonClick::Business, false);
    shoot.WaitForVisible("Suggest");
    SnapAfter(shoot, 1, name + "-suggest");
    // It leads to the list that asked for the money.
    shoot.Tap("Suggest/Close");
    shoot.Wait(1);
    CloseMenu(shoot);

    TheFsm().CurrentState->GoTo<ShowAdWindowState>();
    SnapAfter(shoot, 1, name + "-video-offer");
    shoot.Tap("VideoOffer/Close");
    shoot.Tap("WatchAd");
    SnapAfter(shoot, 6, name + "-video-reward");
    shoot.Tap("VideoReward/Take");
    shoot.Wait(1);
    TheFsm().CurrentState->GoTo(std::make_shared<BoosterX3State>(), {.Money = TheData().Money.Value() / 7});
    SnapAfter(shoot, 5, name + "-booster-x3");
    shoot.Tap("BoosterX3/GetX1");
    shoot.Wait(1);

    shoot.Tap("EventIcon");
    SnapAfter(shoot, 1, name + "-event-invitation");
    shoot.Back();
    shoot.Wait(1);

    shoot.Tap("Bars/Options");
    shoot.Tap("Options/Achievements");
    SnapAfter(shoot, 0.8, name + "-achievements");
    for (int page = 2; page <= 6; ++page) {
        shoot.Tap("AchievementsSheet/Next");
        SnapAfter(shoot, 0.5, name + "-achievements-" + std::to_string(page));
    }
}

const Series Windows30("late-windows-1e30",
                       [](Shoot& shoot) { SnapWindows(shoot, 5.67e30, "late-windows-1e30"); });
const Series Windows47("late-windows-1e47",
                       [](Shoot& shoot) { SnapWindows(shoot, 8.9e47, "late-windows-1e47"); });

const Series Event("late-event", [](Shoot& shoot) {
    shoot.Start(SaveInEvent(5, 4).Money(5.67e30).Crystals(48'765));
    Answer(shoot, RightAnswer(5, 4));
    SnapAfter(shoot, 1, "late-event-victory");
});

const Series Rows("late-rows", [](Shoot& shoot) {
    // A business bought so often that its next level costs more than a double holds, beside one that is
    // merely absurd, and the safe's last upgrades as far, which fill the safe's line with long sums.
    constexpr int Absurd = 9'999;
    const int lastUpgrade = static_cast<int>(GameData().Items.At(Su).size()) - 1;
    shoot.Start(LateGame(5.67e30)
                    .Level(Pu, 0, Absurd)
                    .Level(Pu, 1, 8'000)
                    .Level(Su, lastUpgrade - 1, Absurd)
                    .Level(Su, lastUpgrade, Absurd)
                    .With([](Data& data) { data.SafeMoney.SetValue(1e300); }));
    shoot.OpenTab(Pu);
    shoot.Snap("late-rows-business");
    shoot.OpenTab(Su);
    shoot.ScrollDown(200);
    shoot.Snap("late-rows-safe");
    CloseMenu(shoot);
    SnapAfter(shoot, 0.5, "late-rows-main");
    shoot.Tap("SafeIcon");
    SnapAfter(shoot, 6, "late-rows-safe-window");
});

const Series Empty("late-empty", [](Shoot& shoot) {
    shoot.Start(
        Save().PastTutorial().Money(0).Crystals(0).With([](Data& data) { data.PrestigePoints.SetValue(0); }));
    SnapMenu(shoot, "late-empty");
    shoot.Tap("SafeIcon");
    SnapAfter(shoot, 1.5, "late-empty-safe");
});

}  // namespace

}  // namespace vellmora
