// VELLMORA_SOAK_HOURS makes this the long form: the last count is taken after that many hours of play.

#include <malloc.h>
#include <unistd.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/fsm/Fsm.h"
#include "harness/EventPlay.h"
#include "harness/Journey.h"
#include "platform/base/BoundedFile.h"
#include "platform/base/ListenerList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/routines/RoutineRunner.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tweens/TweenRunner.h"

namespace vellmora {

namespace {

/// What piles up when screens, routines or files leak.
struct Census {
    std::size_t Objects = 0;
    std::size_t Components = 0;
    std::size_t Listeners = 0;
    std::size_t Routines = 0;
    std::size_t Tweens = 0;
    std::size_t HeapBytes = 0;
    std::size_t ResidentBytes = 0;
    /// Of all but the journals and the log, which roll over at their limit.
    std::uintmax_t FolderBytes = 0;
    std::uintmax_t LargestJournalBytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.Objects << " objects, " << census.Components << " components, " << census.Listeners
               << " listeners, " << census.Routines << " routines, " << census.Tweens << " tweens, "
               << census.HeapBytes / 1024 << " KiB of heap, " << census.ResidentBytes / 1024
               << " KiB resident, " << census.FolderBytes / 1024
               << " KiB in the player's folder besides the largest journal's "
               << census.LargestJournalBytes / 1024 << " KiB";
}

Census Least(const Census& a, const Census& b) {
    return {.Objects = std::min(a.Objects, b.Objects),
            .Components = std::min(a.Components, b.Components),
            .Listeners = std::min(a.Listeners, b.Listeners),
            .Routines = std::min(a.Routines, b.Routines),
            .Tweens = std::min(a.Tweens, b.Tweens),
            .HeapBytes = std::min(a.HeapBytes, b.HeapBytes),
            .ResidentBytes = std::min(a.ResidentBytes, b.ResidentBytes),
            .FolderBytes = std::min(a.FolderBytes, b.FolderBytes),
            .LargestJournalBytes = std::max(a.LargestJournalBytes, b.LargestJournalBytes)};
}

std::size_t CountObjects(const Object& object) {
    std::size_t count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The bytes that the program holds, whatever the allocator keeps for later.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The game writes its last good copy on a thread of its own, so a draft may be renamed away between being
/// listed and being measured: a file gone by then is not counted.
void MeasureFolder(const std::string& folder, Census& census) {
    std::error_code failed;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, failed);
         !failed && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failed)) {
        const bool regular = entry->is_regular_file(failed);
        const std::uintmax_t bytes = regular ? entry->file_size(failed) : 0;
        if (!regular || failed) {
            failed.clear();
            continue;
        }
        const std::string name = entry->path().filename();
        const bool rolls =
            name.ends_with(".jsonl") || name.ends_with(".jsonl.1") || name.starts_with("vellmora.log");
        if (rolls) {
            census.LargestJournalBytes = std::max(census.LargestJournalBytes, bytes);
        } else {
            census.FolderBytes += bytes;
        }
    }
    if (failed) throw std::filesystem::filesystem_error("Cannot list the player's folder", folder, failed);
}

/// Ordinary sessions, one after another: swipes, purchases, boosters, windows, a choice event, and a restart
/// every few rounds.
class SteadyPlay : public Journey {
protected:
    static constexpr int RoundsPerRun = 3;

    bool Press(std::string_view path) {
        if (!RunUntil([&] { return CanTap(path); }, 2)) return false;
        TapAt(*TouchPoint(*FindOnScreen(path)));
        Wait(0.5);
        return true;
    }

    static bool IsMainScreenClear() {
        const Object* hit = Engine::Current().Input().HitTest(At(0.5f, 0.35f));
        return StateName() == "GameState" && !IsVisible("Tint") && hit != nullptr &&
               hit->Root().Name == "Stage";
    }

    /// Whatever opened by itself on the way, an offer or a reward, is closed as a player would close it.
    void BackToMainScreen() {
        for (int attempt = 0; attempt < 40 && !IsMainScreenClear(); ++attempt) {
            bool pressed = false;
            for (const char* way : {"Close", "Cancel", "Exit", "Ok", "Take", "Grab", "GetX1"}) {
                if (!pressed && CanTap(way)) pressed = Press(way);
            }
            if (!pressed) Back();
            Wait(1);
        }
        if (!IsMainScreenClear())
            throw std::runtime_error("Cannot get back to the main screen from " + StateName());
    }

    void SwipeFor(int swipes) {
        for (int swipe = 0; swipe < swipes; ++swipe) {
            Swipe();
            Wait(0.3);
        }
    }

    void Shop() {
        for (const char* tab : {"Business", "Safe", "Buildings"}) {
            if (!Press(std::string("BottomBar/") + tab)) continue;
            Press("Menu/Row0");
            Press("Menu/Row1");
        }
        Press("BottomBar/Shop");
        BackToMainScreen();
    }

    void Round(int round) {
        SwipeFor(30);
        Shop();
        static constexpr const char* boosters[] = {"Boosters/Jackpot", "Boosters/Moneygun", "Boosters/Stocks",
                                                   "Boosters/Safe"};
        Press(boosters[round % 4]);
        SwipeFor(60);
        BackToMainScreen();

        if (Press("Bars/Options")) Press("Options/Close");
        if (Press("SafeIcon")) Press(round % 2 == 0 ? "SafeWindow/Grab" : "SafeWindow/Close");
        BackToMainScreen();

        if (round % 5 == 4) {
            StartNextEvent(*this);
            Answer(*this, WrongAnswer(0, 1));
            Press("EventFail/Exit");
            // An interstitial may hold the main game back until it is closed.
            Press("InterstitialSheet/Close");
            WaitForEventEnd(*this);
            BackToMainScreen();
        }
        Wait(60);
        BackToMainScreen();
    }

    Census Count() {
        Wait(3);
        Failures.clear();
        World& scene = Engine::Current().Scene();
        Census census{.Components = scene.AllLive<Component>().size(),
                      .Listeners = ListenerCensus::Live(),
                      .Routines = Engine::Current().Routines().Count(),
                      .Tweens = Engine::Current().Tweens().Count(),
                      .HeapBytes = HeapInUse(),
                      .ResidentBytes = ResidentBytes()};
        MeasureFolder(System.Folder, census);
        for (const auto& canvas : scene.Canvases()) census.Objects += CountObjects(*canvas.Root);
        return census;
    }

    /// Plays on until the hour, and counts at the end of each run of its last half. A booster or a cartoon
    /// that happens to be on screen adds a little, a leak raises the floor: so the least of each figure is
    /// kept.
    Census PlayUntilHour(double hours) {
        const auto frameOf = [](double hour) { return Saturate<std::uint64_t>(hour * 3600 / FrameSeconds); };
        Census least{};
        for (bool counted = false; !counted || FramesRun() < frameOf(hours);) {
            for (int round = 0; round < RoundsPerRun; ++round) Round(_rounds++);
            if (FramesRun() >= frameOf(hours - 0.5)) {
                least = counted ? Least(least, Count()) : Count();
                counted = true;
            }
            if (_rounds % (2 * RoundsPerRun) == 0) {
                KillAndRestart(120);
            } else {
                Quit();
                PassTime(600);
                Start();
            }
            BackToMainScreen();
        }
        std::cout << "At least, in the half hour up to hour " << hours << ": " << least << '\n' << std::flush;
        return least;
    }

private:
    int _rounds = 0;
};

TEST_F(SteadyPlay, HoursOfPlayLeaveNothingBehind) {
    const auto boosters = [](Save save) {
        for (const auto type :
             {BoosterType::Jackpot, BoosterType::Moneygun, BoosterType::Stocks, BoosterType::Safe})
            save.Boosters(type, 10'000);
        return save;
    };
    Start(boosters(SaveBeforeEvent(0).Money(1e6).Crystals(500)));
    BackToMainScreen();

    const Census first = PlayUntilHour(1);
    const auto hours =
        ParseDouble(std::getenv("VELLMORA_SOAK_HOURS") ? std::getenv("VELLMORA_SOAK_HOURS") : "");
    const Census last = PlayUntilHour(hours.value_or(2));

    const auto roughly = [](std::size_t later, std::size_t earlier, std::size_t slack) {
        return later <= earlier + slack;
    };
    EXPECT_PRED3(roughly, last.Objects, first.Objects, 10);
    EXPECT_PRED3(roughly, last.Components, first.Components, 10);
    EXPECT_PRED3(roughly, last.Listeners, first.Listeners, 10);
    EXPECT_PRED3(roughly, last.Routines, first.Routines, 3);
    EXPECT_PRED3(roughly, last.Tweens, first.Tweens, 3);
    EXPECT_PRED3(roughly, last.HeapBytes, first.HeapBytes, first.HeapBytes / 20);
    EXPECT_PRED3(roughly, last.FolderBytes, first.FolderBytes, 64 << 10);
    EXPECT_LE(last.LargestJournalBytes, BoundedFile::DefaultLimitBytes);
}

}  // namespace

}  // namespace vellmora
