// Plays the reference player on the real game data and prints the game time to each milestone of its
// pacing, with the targets beside them. `pacing career [hours]` or `pacing week` plays one of the two runs;
// the hours cut a career short.

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "Report.h"
#include "core/Context.h"
#include "core/data/Data.h"

using namespace vellmora;

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;
/// A career ends with the last building, or here.
constexpr double LongestCareer = 120 * Hour;
// Also how often the career checks whether it is over, so it can run up to one step past the last
// building or the hour limit.
constexpr double CareerStep = 10 * Minute;

constexpr int Days = 7;
constexpr int VisitsADay = 3;
constexpr double Visit = 20 * Minute;
// A third of a day less the visit itself: 28800 - 1200 = 27600 s, or 7 h 40 min.
constexpr double Away = 24 * Hour / VisitsADay - Visit;

// Defects and progress go to stderr, which leaves stdout with the report alone.
void Warn(const ReferencePlayer& player) {
    for (const std::string& defect : player.Defects) fmt::print(stderr, "defect: {}\n", defect);
}

std::vector<Target> PlayCareer(double longest) {
    ReferencePlayer player{Habits{}};
    player.Begin();
    // Buildings has an entry for each building in order, negative until owned, so the last entry
    // tells whether the career is complete.
    const auto lastOwned = [&] { return player.Seen().Buildings.back() >= 0; };
    while (player.PlayTime() < longest && !lastOwned()) {
        player.PlayFor(CareerStep);
        const auto owned = std::ranges::count_if(player.Seen().Buildings, [](double t) { return t >= 0; });
        fmt::print(stderr, "{}: {} buildings, income x{:.2f}\n", Duration(player.PlayTime()), owned,
                   TheData().CurrentPrestigeInfo.IncomeMod.Value());
    }
    fmt::print("A career: swipes three times a second for {} s of every {} s, buys the best payback\n",
               Habits{}.SwipeSeconds, Habits{}.SwipeSeconds + Habits{}.RestSeconds);
    PrintReference();
    PrintBuildings(player.Seen());
    fmt::print("\nChoice events won {}, lost {}\n", player.Seen().EventsWon, player.Seen().EventsLost);
    Warn(player);
    return CareerTargets(player.Seen());
}

std::vector<Target> PlayWeek() {
    // A visitor's safe fills through the absence and the visit, 8 hours in all, but pays out
    // against only 20 minutes of play. That makes it worth far more to this player than to one who
    // stays.
    ReferencePlayer player{Habits{.SafeRound = Away + Visit, .PlayPerSafeRound = Visit}};
    player.Begin();
    std::vector<DayIncome> days;
    DayIncome before{};
    for (int day = 0; day < Days; ++day) {
        for (int visit = 0; visit < VisitsADay; ++visit) {
            // The first visit of the week has no absence before it, so day one has two and the
            // later days three.
            if (day + visit > 0) player.ComeBackAfter(Away);
            // Plays up to a running total and not for a fixed length, so an overrun in one visit
            // shortens the next and doesn't add up. The third visit of day two ends at (1 * 3 + 2
            // + 1) * 1200 = 7200 s. This needs PlayTime to leave out the time away.
            player.PlayFor((day * VisitsADay + visit + 1) * Visit - player.PlayTime());
        }
        DayIncome today{};
        for (const Source source : Sources) {
            const auto index = static_cast<std::size_t>(source);
            // The ledger holds totals since the start. With 500 after day one and 800 after day
            // two, day two earned 300.
            today[index] = player.Ledger().Of(source) - before[index];
            before[index] = player.Ledger().Of(source);
        }
        days.push_back(today);
        fmt::print(stderr, "day {} played: {} buildings, income x{:.2f}\n", day + 1,
                   std::ranges::count_if(player.Seen().Buildings, [](double t) { return t >= 0; }),
                   TheData().CurrentPrestigeInfo.IncomeMod.Value());
    }
    fmt::print("\nA week of three {}-minute visits a day, {} away between them\n", Visit / Minute,
               Duration(Away));
    PrintDays(days);
    Warn(player);
    return {WeekTarget(days)};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view only = argc > 1 ? argv[1] : "";
    std::vector<Target> targets;
    // Text that isn't a number reads as 0, which falls back to the longest career.
    const double hours = argc > 2 ? std::atof(argv[2]) : 0;
    // Without a word both runs are played, the career first, each with a player of its own. An
    // unknown word plays neither.
    if (only.empty() || only == "career") targets = PlayCareer(hours > 0 ? hours * Hour : LongestCareer);
    if (only.empty() || only == "week") {
        for (Target& target : PlayWeek()) targets.push_back(std::move(target));
    }
    PrintTargets(targets);
}
