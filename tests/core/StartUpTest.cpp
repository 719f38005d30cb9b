/*
 * Follows the game through its starts: which game data it accepts, how long it waits for it, what
 * a replaced save tells the player, and what time and reminders rest on. Tests set up the faked
 * network, clock or save first and then call Start, often several times on the same save. A remote
 * document is recognised by its StartCrystalsCount of 777. The last test turns to the state
 * machine and checks which entry a transition stops.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "fixtures/GameDataFiles.h"
#include "harness/Journey.h"

namespace vellmora {

namespace {

using StartUp = Journey;

TEST_F(StartUp, TheFirstCrystalsAreGivenOncePerSave) {
    Start();
    KillAndRestart();
    EXPECT_EQ(Crystals(), TheGd().BasicData.StartCrystalsCount);
}

TEST_F(StartUp, RemoteGameDataIsTakenOnlyWhenItCanBePlayed) {
    auto generous = nlohmann::ordered_json::parse(BuiltInGameData());
    generous["BasicData"]["StartCrystalsCount"] = 777;
    auto noBuildings = generous;
    noBuildings["Items"]["Bu"] = nlohmann::json::array();
    auto overflowing = generous;
    // Each amount is a finite number, but a double ends near 1.8e308, so adding just two of them
    // overflows.
    for (auto& item : overflowing["Items"]["Pu"]) item["Amount"] = 1e308;
    const std::pair<std::string, bool> cases[] = {{generous.dump(), true},
                                                  {noBuildings.dump(), false},
                                                  {overflowing.dump(), false},
                                                  {"{}", false},
                                                  {"not a document", false}};
    Settings.RemoteConfigUrl = "http://127.0.0.1/config";
    for (const auto& [document, taken] : cases) {
        // The game data travels as a string inside the outer JSON, so it is dumped once by itself
        // and once with its wrapper.
        Network.Pages[Settings.RemoteConfigUrl] = nlohmann::json{{"experiment_gd", document}}.dump();
        Start();
        EXPECT_EQ(TheGd().BasicData.StartCrystalsCount == 777, taken) << document.substr(0, 20);
    }
}

// Whether a document is taken depends on the save as well. The starts build on one another: the
// boosts document passes until the save holds five boosts, and the prices document passes with
// that same save until the last business reaches level 441.
TEST_F(StartUp, RemoteGameDataIsPlayedOnlyWithASaveThatItFits) {
    auto boosts = nlohmann::ordered_json::parse(BuiltInGameData());
    boosts["BasicData"]["StartCrystalsCount"] = 777;
    // No business boost is sold, and one would be worth a fortune.
    boosts["NonConsumableInfo"]["Pu"]["MaxCount"] = 0;
    boosts["NonConsumableInfo"]["Pu"]["Ratio"] = 5e37;
    auto prices = nlohmann::ordered_json::parse(BuiltInGameData());
    prices["BasicData"]["StartCrystalsCount"] = 777;
    // Money buys one level of the last business, and a fortune comes of a few hundred.
    prices["Items"]["Pu"][31]["Price"] = 1e66;
    prices["Items"]["Pu"][31]["Amount"] = 1e59;
    const auto withBoosts = [](Data& data) { data.NonConsumableInShop.Set(ItemInfoTypes::Pu, 5); };
    // One save, which comes to hold more than each document allows.
    const struct {
        // Only a reference, since both documents outlive the table.
        const nlohmann::ordered_json& Document;
        Save Change;
        bool Taken;
    } starts[] = {
        {boosts, Save().PastTutorial().Level(ItemInfoTypes::Pu, 0, 100), true},
        {boosts, Save().With(withBoosts), false},
        {prices, Save(), true},
        {prices, Save().Level(ItemInfoTypes::Pu, 31, 441), false},
    };
    Settings.RemoteConfigUrl = "http://127.0.0.1/config";
    // The refusal shows only as a trace line, so traces have to be kept for the count below.
    KeepsTraces = true;
    for (const auto& [document, change, taken] : starts) {
        Network.Pages[Settings.RemoteConfigUrl] = nlohmann::json{{"experiment_gd", document.dump()}}.dump();
        // Emptied before each start, so that a refusal is counted for its own start only.
        Traces.clear();
        Start(change);
        EXPECT_EQ(TheGd().BasicData.StartCrystalsCount == 777, taken);
        const auto refusals = std::ranges::count_if(Traces, [](const std::string& line) {
            return line.find("The remote game data is ignored for this save: ") != std::string::npos;
        });
        // Exactly one line for a refused document, so that the same refusal is not reported
        // repeatedly.
        EXPECT_EQ(refusals, taken ? 0 : 1);
        if (taken) continue;
        // As the shipped data pays, far below what the remote data would.
        const double before = Money();
        Wait(10);
        EXPECT_LT(Money() - before, 1e40);
    }
}

TEST_F(StartUp, RemoteConfigurationIsAwaitedElevenSecondsAtMost) {
    auto generous = nlohmann::ordered_json::parse(BuiltInGameData());
    generous["BasicData"]["StartCrystalsCount"] = 777;
    Settings.RemoteConfigUrl = "http://127.0.0.1/config";
    Network.Pages[Settings.RemoteConfigUrl] = nlohmann::json{{"experiment_gd", generous.dump()}}.dump();
    // The page exists but its answer does not come, so the start can go on only by giving up the
    // wait.
    Network.Stalled.insert(Settings.RemoteConfigUrl);
    const struct {
        bool Reachable;
        double LeastSeconds, MostSeconds;
    } cases[] = {{true, 11, 12}, {false, 0, 1}};
    // With the network reachable the whole wait is spent, between 11 and 12 seconds; when it is
    // known to be unreachable, the start must not wait for it.
    for (const auto& c : cases) {
        Network.Reachable = c.Reachable;
        const std::uint64_t before = FramesRun();
        Start();
        // Game time worked out from the frames run, so the speed of the machine plays no part.
        const double seconds = static_cast<double>(FramesRun() - before) * FrameSeconds;
        EXPECT_GE(seconds, c.LeastSeconds);
        EXPECT_LT(seconds, c.MostSeconds);
        EXPECT_NE(TheGd().BasicData.StartCrystalsCount, 777);
    }
}

TEST_F(StartUp, ThePlayerIsToldWhenADamagedSaveIsReplaced) {
    Start(Save().PastTutorial().Crystals(42));
    EXPECT_FALSE(IsVisible("SaveNotice"));
    Quit();
    // The whole database is overwritten, and the temporary stream closes at the end of the
    // statement, so the bytes are in the file before the next start.
    std::ofstream(System.Folder + "/data.db") << std::string(4096, 'x');
    Start();
    EXPECT_EQ(Crystals(), 42);
    EXPECT_EQ(TextOf("SaveNotice/Description"), Gd::Localize("save.restored"));
    Tap("SaveNotice/Ok");
    EXPECT_FALSE(IsVisible("SaveNotice"));
}

TEST_F(StartUp, WhatWasEarnedWithoutTheFocusSurvivesQuitting) {
    Start(Save().PastTutorial().Level(ItemInfoTypes::Pu, 0, 10));
    Input.Pending.push_back({InputEvent::Kind::FocusLost});
    Wait(5);
    const double earned = Money();
    ASSERT_GT(earned, 0);
    Quit();
    Start();
    // At least, not exactly, because the business may earn more between the measurement and this
    // check.
    EXPECT_GE(Money(), earned);
}

TEST_F(StartUp, NetworkTimeFollowsTheServersAndNotTheDevice) {
    // The device is three days off, so a time within 1.5 seconds of the true one cannot come from
    // it.
    Clock.Skew = TimeSpan::FromDays(3);
    Start(Save().PastTutorial());
    EXPECT_NEAR((GameContext::Instance->CurrTime - Clock.TrueTime).TotalSeconds(), 0, 1.5);
    Network.Reachable = false;
    Wait(2);
    // Without the network the time falls back to Min, not to the device's clock.
    EXPECT_EQ(GameContext::Instance->CurrTime, DateTime::Min());
}

TEST_F(StartUp, RemindersExistOnlyWhileTheGameIsAway) {
    // Hours until the reminder with this text, or -1 if none is scheduled, which fails the checks
    // below for a reminder that was not set.
    const auto dueIn = [this](const char* key) {
        const auto found = std::ranges::find(Notifier.Scheduled, Gd::Localize(key), &Notification::Text);
        return found == Notifier.Scheduled.end() ? -1 : (found->FireTime - Clock.Now()).TotalHours();
    };
    Start(Save().PastTutorial().Level(ItemInfoTypes::Su, 0, 1));
    TheData().DiscountStarterX3.Edit() = {Clock.Now().AddHours(2), DiscountType::StarterPack};
    Pause();
    // The sale reminder waits for the running offer to end, in two hours, and then for the offer's
    // Break.
    EXPECT_NEAR(dueIn("push_sale"), 2 + TheGd().DiscountInfo.At(DiscountType::StarterPack).Break, 0.01);
    EXPECT_NEAR(dueIn("push_day3"), TheGd().NotificationData.PushDay3, 0.01);
    EXPECT_GT(dueIn("push_safe"), 0);
    Resume();
    EXPECT_TRUE(Notifier.Scheduled.empty());
}

// A state whose entry takes a second and then sets the caller's flag, so the flag tells whether
// the entry ran to its end. The flag is held by reference and has to outlive the entry.
class Lingering final : public State {
public:
    explicit Lingering(bool& finished) : _finished(finished) {}

    Routine OnEnter(EntryArgs /*args*/) override {
        co_await WaitSeconds(1);
        _finished = true;
    }

private:
    bool& _finished;
};

TEST_F(StartUp, ATransitionStopsOnlyTheEntryThatItsCallerStarted) {
    Start(Save().PastTutorial());
    WaitForState("GameState");
    const StatePtr main = TheFsm().MainState;
    // The main state starts the entry in both rounds. Leaving through the main state must stop it,
    // so finished stays false; leaving through the lingering state itself lets it run on, so
    // finished becomes true.
    for (const bool leftThroughMain : {true, false}) {
        bool finished = false;
        bool disposed = false;
        main->GoTo<Lingering>(finished);
        // The collector belongs to the state being left and is disposed in both rounds, whether or
        // not the entry goes on.
        TheFsm().CurrentCollector += ActionDisposable([&disposed] { disposed = true; });
        (leftThroughMain ? main : TheFsm().CurrentState)->GoTo(main);
        EXPECT_TRUE(disposed);
        EXPECT_EQ(TheEvents().TimeWithoutTap.Value(), 0);
        // Longer than the entry's one second, so an entry that was not stopped has set the flag
        // before it goes out of scope.
        Wait(1.5);
        EXPECT_NE(finished, leftThroughMain);
    }
}

}  // namespace

}  // namespace vellmora
