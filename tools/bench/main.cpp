// Times the game's logic and the building of its draw list, frame by frame, without a window.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "harness/Player.h"

using namespace vellmora;

namespace {

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Short enough for the boosters to last and for no window to open by itself.
constexpr std::size_t Frames = 200;

void Measure(Player& player, std::string_view screen) {
    std::vector<double> times;
    std::size_t drawCalls = 0;
    player.Wait(0.5);
    Engine::Current().BuildDrawList();
    while (times.size() < Frames) {
        times.push_back(Milliseconds([&] {
            player.Frame();
            drawCalls = std::max(drawCalls, Engine::Current().BuildDrawList().Batches.size());
        }));
    }
    std::ranges::sort(times);
    fmt::print("{:32} median {:.3f} ms, 99th percentile {:.3f} ms, {} draw calls\n", screen,
               times[Frames / 2], times[Frames * 99 / 100], drawCalls);
}

void Begin(Player& player) {
    player.Start(Save()
                     .PastTutorial()
                     .Level(ItemInfoTypes::Pu, 0, 10)
                     .Boosters(BoosterType::Jackpot, 1)
                     .Boosters(BoosterType::Moneygun, 1)
                     .Boosters(BoosterType::Stocks, 1));
}

}  // namespace

int main() {
    Player player;
    Begin(player);
    Measure(player, "Idle main screen");
    const double minute = Milliseconds([&] { player.Wait(60); });
    fmt::print("Without drawing, {:.0f} times faster than real time\n", 60'000 / minute);

    Begin(player);
    player.Tap("BottomBar/Business");
    Measure(player, "Open list");

    Begin(player);
    for (const char* booster : {"Boosters/Stocks", "Boosters/Moneygun", "Boosters/Jackpot"})
        player.Tap(booster);
    Measure(player, "Jackpot, money gun and stocks");
}
