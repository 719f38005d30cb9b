#include "FrameBench.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <set>
#include <thread>

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/EventsBindInfo.h"
#include "events/EventProgress.h"
#include "harness/EventPlay.h"
#include "harness/MeteredDisk.h"
#include "harness/Player.h"
#include "harness/Sight.h"
#include "platform/device/DrawList.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

namespace {

/// Each scene is measured this often, since the machine may be busy with other work.
constexpr int Rounds = 5;
/// Short enough for the boosters to last and for no window to open by itself.
constexpr int Frames = 200;
constexpr double Budget = 0.3;
constexpr double BusyBudget = 1;
constexpr std::size_t MostDrawCalls = 20;

double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Game logic and the building of the draw list, frame by frame, in the processor time of this thread: the
/// time that other programs take from it does not count.
struct FrameTimes {
    std::vector<double> Milliseconds;
    /// Medians of the rounds.
    std::vector<double> RoundMedians;
    std::size_t DrawCalls = 0;

    void Frame(Player& player) {
        const double start = ThreadSeconds();
        player.Frame();
        DrawCalls = std::max(DrawCalls, Engine::Current().BuildDrawList().Batches.size());
        Milliseconds.push_back((ThreadSeconds() - start) * 1000);
    }

    void Frames(Player& player, int count) {
        const std::size_t first = Milliseconds.size();
        for (int i = 0; i < count; ++i) Frame(player);
        RoundMedians.push_back(
            Median({Milliseconds.begin() + static_cast<std::ptrdiff_t>(first), Milliseconds.end()}));
    }

    /// Returns false when the time ran out first.
    bool FramesUntil(Player& player, const std::function<bool()>& condition, double seconds = 30) {
        for (double waited = 0; !condition(); waited += Phone::FrameSeconds) {
            if (waited > seconds) return false;
            Frame(player);
        }
        return true;
    }

    double P99() const { return Percentile(Milliseconds, 0.99); }

    std::string Spread() const {
        const auto [least, most] = std::ranges::minmax(RoundMedians);
        return fmt::format("rounds' medians {:.3f}-{:.3f} ms over {} frames", least, most,
                           Milliseconds.size());
    }
};

/// How many times over the frame's triangles cover the viewport: what a software rasteriser pays for.
double Fill(const DrawList& frame) {
    double area = 0;
    for (const DrawBatch& batch : frame.Batches) {
        for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
            const Vec2 a = frame.Vertices[batch.Indices[i]].Position;
            const Vec2 b = frame.Vertices[batch.Indices[i + 1]].Position - a;
            const Vec2 c = frame.Vertices[batch.Indices[i + 2]].Position - a;
            area += std::abs(b.X * c.Y - b.Y * c.X) / 2;
        }
    }
    const Vec2 size = frame.Viewport.Size();
    return area / (size.X * size.Y);
}

/// Each scene begins with a player of its own, since a save outlasts a restart.
void Begin(Player& player) {
    player.Start(Save()
                     .PastTutorial()
                     .Level(ItemInfoTypes::Pu, 0, 10)
                     .Boosters(BoosterType::Jackpot, 1)
                     .Boosters(BoosterType::Moneygun, 1)
                     .Boosters(BoosterType::Stocks, 1));
    player.Wait(0.5);
}

/// A press and its release, a timed frame each.
void Press(Player& player, FrameTimes& times, Vec2 point) {
    for (const auto kind : {InputEvent::Kind::TouchDown, InputEvent::Kind::TouchUp}) {
        player.Input.Pending.push_back({kind, point + Engine::Current().Viewport().Min});
        times.Frame(player);
    }
}

bool AnswersShow() {
    return IsVisible("EventQuestion/Answers");
}

struct EventTimes {
    std::string Scene;
    /// The question on screen, waiting for an answer.
    FrameTimes Waiting;
    /// Everything from the invitation to the victory.
    FrameTimes Playing;

    std::size_t DrawCalls() const { return std::max(Waiting.DrawCalls, Playing.DrawCalls); }
};

/// Plays an event to its victory, answering every step right.
void PlayEvent(int id, EventTimes& times) {
    Player player;
    player.Start(
        SaveBeforeEvent(id).Crystals(1000).With([](Data& data) { data.AdsAvailable.SetValue(false); }));
    const EventRecords event = EventProgress::Current().Find(id);
    times.Scene = event.Common->PrefabName;
    StartNextEvent(player);
    const auto fail = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("The event {} never came to {}", event.Name, what));
    };
    for (int step = 1; step <= event.Common->Length; ++step) {
        if (!times.Playing.FramesUntil(player, [&] {
                if (CanTap("EventIntro/Continue")) Press(player, times.Playing, Player::At(0.5f, 0.5f));
                return AnswersShow();
            })) {
            fail("its answers");
        }
        times.Waiting.Frames(player, 60);
        const Object* answer = FindOnScreen("EventQuestion/Answer" + std::to_string(RightAnswer(id, step)));
        if (answer == nullptr) fail("a right answer");
        Press(player, times.Playing, answer->ScreenBounds().Center());
        if (!times.Playing.FramesUntil(player, [] { return !AnswersShow(); })) fail("take its answer");
        if (!times.Playing.FramesUntil(player, [] { return AnswersShow() || IsVisible("EventVictory"); }))
            fail("the end of an answer");
    }
}

void MeasureMainScreen(Figures& figures) {
    FrameTimes idle;
    double fill = 0;
    FrameTimes list;
    FrameTimes boosted;
    for (int round = 0; round < Rounds; ++round) {
        {
            Player player;
            Begin(player);
            idle.Frames(player, Frames);
            fill = Fill(Engine::Current().BuildDrawList());
        }
        {
            Player player;
            Begin(player);
            player.Tap("BottomBar/Business");
            list.Frames(player, Frames);
        }
        Player player;
        Begin(player);
        for (const char* booster : {"Boosters/Stocks", "Boosters/Moneygun", "Boosters/Jackpot"})
            player.Tap(booster);
        boosted.Frames(player, Frames);
    }

    figures.Heading("The main screen without a window: game logic and draw list, processor time per frame");
    figures.Under("idle main screen, median", Median(idle.RoundMedians), Budget, "ms", idle.Spread());
    figures.Under("jackpot, money gun and stocks, 99th percentile", boosted.P99(), BusyBudget, "ms",
                  fmt::format("median {:.3f} ms", Median(boosted.Milliseconds)));
    figures.AtMost("draw calls, idle main screen", static_cast<double>(idle.DrawCalls), MostDrawCalls, "",
                   fmt::format("its triangles cover the screen {:.2f} times over", fill));
    figures.AtMost("draw calls, boosters running", static_cast<double>(boosted.DrawCalls), MostDrawCalls, "");
    figures.AtMost("draw calls, open list of businesses", static_cast<double>(list.DrawCalls), MostDrawCalls,
                   "",
                   fmt::format("list median {:.3f} ms, 99th percentile {:.3f} ms", Median(list.Milliseconds),
                               list.P99()));

    Player player;
    Begin(player);
    const double start = ThreadSeconds();
    player.Wait(600);
    figures.AtLeast("ten minutes of play, times faster than real time", 600 / (ThreadSeconds() - start), 500,
                    "x", "idle main screen, without drawing");
}

/// The frame that asks for the last good copy takes the documents and checks the changed ones; the disk is
/// another thread's.
void MeasureGoodCopy(Figures& figures) {
    constexpr int Copies = 40;
    Player player;
    Begin(player);
    FrameTimes plain;
    FrameTimes copying;
    std::size_t documents = 0;
    for (const std::string& collection : TheData().Db()->Collections()) {
        documents += TheData().Db()->Ids(collection).size();
    }
    for (int copy = 0; copy < Copies; ++copy) {
        player.Swipe();
        plain.Frame(player);
        // Asked for between frames, it starts at once: it counts with the frame.
        const double start = ThreadSeconds();
        GameContext::Instance->KeepGoodCopy();
        copying.Frame(player);
        copying.Milliseconds.back() += (ThreadSeconds() - start) * 1000 - copying.Milliseconds.back();
        // Long enough for the copy to be written, which a frame never waits for: a frame of play here takes
        // less than one on the phone.
        player.Wait(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    figures.Heading("The refresh of the last good copy during play");
    figures.Under("frame that refreshes the copy, the most", std::ranges::max(copying.Milliseconds),
                  BusyBudget, "ms",
                  fmt::format("{} documents; median {:.3f} ms, the frame before it {:.3f} ms", documents,
                              Median(copying.Milliseconds), Median(plain.Milliseconds)));
}

/// What a minute of the idle main screen writes to the save and its log, which wears the disk: a phone flags
/// an app that writes much.
void MeasureSaveWrites(Figures& figures) {
    constexpr double Minute = 60;
    constexpr double MostKilobytesPerMinute = 4 * Minute;
    Player player;
    MeteredDisk disk(player.System.Folder);
    Begin(player);
    disk.ResetCounts();
    player.Wait(Minute);
    const auto kilobytes = [&disk](const char* file) {
        return static_cast<double>(disk.BytesWritten(file)) / 1024;
    };
    figures.Heading("The save during a minute of the idle main screen");
    figures.AtMost("written to the save and its log", kilobytes("data.db") + kilobytes("data.db-wal"),
                   MostKilobytesPerMinute, "KB",
                   fmt::format("{} commits; {:.0f} KB to the log, {:.0f} KB to the file; the last good copy "
                               "besides, {:.0f} KB",
                               disk.Commits(), kilobytes("data.db-wal"), kilobytes("data.db"),
                               kilobytes("data.db.last-good.new")));
}

void MeasureEvents(Figures& figures) {
    // One event of each scene; several events may share one.
    std::vector<int> ids;
    {
        Player player;
        player.Start(SaveBeforeEvent(0));
        std::set<std::string> scenes;
        for (int id = 0; const EventRecords event = EventProgress::Current().Find(id); ++id) {
            if (scenes.insert(event.Common->PrefabName).second) ids.push_back(id);
        }
    }

    figures.Heading(
        "The six scenes of the choice events, each answered right to its victory; the worst counts");
    std::vector<EventTimes> events(ids.size());
    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t i = 0; i < ids.size(); ++i) PlayEvent(ids[i], events[i]);
    }
    const auto worst = [&events](const auto& figure) {
        const auto found = std::ranges::max_element(events, {}, figure);
        return std::pair{figure(*found), found->Scene};
    };
    for (const EventTimes& event : events) {
        figures.Note(
            fmt::format("{:12} waiting median {:.3f} ms; playing median {:.3f} ms, 99th percentile "
                        "{:.3f} ms; {} draw calls",
                        event.Scene, Median(event.Waiting.RoundMedians), Median(event.Playing.Milliseconds),
                        event.Playing.P99(), event.DrawCalls()));
    }
    const auto [waiting, waitingScene] =
        worst([](const EventTimes& e) { return Median(e.Waiting.RoundMedians); });
    figures.Under("question waiting for an answer, median", waiting, Budget, "ms",
                  "the most, in " + waitingScene);
    const auto [playing, playingScene] = worst([](const EventTimes& e) { return e.Playing.P99(); });
    figures.Under("whole event played, 99th percentile", playing, BusyBudget, "ms",
                  "the most, in " + playingScene);
    const auto [drawCalls, drawScene] =
        worst([](const EventTimes& e) { return static_cast<double>(e.DrawCalls()); });
    figures.AtMost("draw calls", drawCalls, MostDrawCalls, "", "the most, in " + drawScene);
}

}  // namespace

void MeasureFrames(Figures& figures) {
    MeasureMainScreen(figures);
    MeasureGoodCopy(figures);
    MeasureSaveWrites(figures);
    MeasureEvents(figures);
}

}  // namespace vellmora
