/*
 * Turns the milestones and daily incomes of a played run into printed tables and a list of
 * targets, each judged held or missed. Times are in seconds, and a negative time stands for a
 * milestone that never came. The career functions work from Milestones: waits between buildings
 * are derived first, then their ratios. The week functions work from one DayIncome a day. The
 * target functions only return results, and PrintTargets puts them on paper, so a caller can
 * gather targets from several runs before printing.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/gamedata/Gd.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 3600;

// The wording of the targets further down repeats these limits as plain text, so a changed limit
// needs its sentence changed too.
constexpr double LongestTutorial = 4 * Minute;
constexpr double EarliestFirstEvent = 8 * Minute;
constexpr double LatestFirstEvent = 15 * Minute;
constexpr double LongestWaitInHourOne = 2 * Minute;
constexpr int BuildingsInHourOne = 5;
constexpr double EarliestLastBuilding = 40 * Hour;
constexpr double LatestLastBuilding = 100 * Hour;
constexpr double SteepestStep = 3;
constexpr double SmallestShare = 0.1;

// Indexed by the value of Source, so the order here must follow that enum.
constexpr const char* SourceNames[] = {"swipes", "businesses", "safe", "other"};

std::string Reached(double seconds) {
    return seconds < 0 ? "never" : Duration(seconds);
}

/// Each building's wait, from the one before it; the first building is owned from the start.
std::vector<double> Waits(const Milestones& seen) {
    // Stops at the first building that was never owned, so the result is one shorter than the
    // unbroken run of owned buildings. Times of 0, 60, 200 and -1 give waits of 60 and 140.
    std::vector<double> waits;
    for (std::size_t index = 1; index < seen.Buildings.size() && seen.Buildings[index] >= 0; ++index)
        waits.push_back(seen.Buildings[index] - seen.Buildings[index - 1]);
    return waits;
}

// End is the moment at which the gap closes, not the one at which it opens.
struct Gap {
    double Length = 0;
    double End = 0;
};

/// Between the end of the tutorial and the end of hour one.
Gap LongestGap(const std::vector<double>& moments, double from) {
    Gap longest;
    // The moments must be in ascending order, since the first one past the hour ends the loop.
    // From 200, the moments 230, 500 and 3500 give gaps of 30, 270 and 3000, so the longest ends
    // at 3500. Of equal gaps the earliest is kept.
    for (const double moment : moments) {
        if (moment > Hour) break;
        if (moment < from) continue;
        if (moment - from > longest.Length) longest = {moment - from, moment};
        from = moment;
    }
    // The stretch after the last moment counts as well, or a player who runs out of things to buy
    // at minute 20 would seem never to wait.
    if (Hour - from > longest.Length) longest = {Hour - from, Hour};
    return longest;
}

// Only the gaps between newly affordable things decide the target; the purchases are printed for
// comparison. Their count takes in those made during the tutorial, while their gaps are measured
// from its end.
Target LongestWait(const Milestones& seen) {
    const Gap longest = LongestGap(seen.NewlyAffordable, seen.TutorialEnd);
    const auto bought = std::ranges::count_if(seen.Purchases, [](double t) { return t <= Hour; });
    return {"In hour one, something new affordable at least every 2 min",
            fmt::format("longest wait {}, up to {}; {} purchases, at most {} apart", Duration(longest.Length),
                        Duration(longest.End), bought,
                        Duration(LongestGap(seen.Purchases, seen.TutorialEnd).Length)),
            longest.Length <= LongestWaitInHourOne};
}

Target Steepest(const Milestones& seen) {
    const std::vector<double> waits = Waits(seen);
    double steepest = 0;
    std::size_t where = 0;
    for (std::size_t index = 1; index < waits.size(); ++index) {
        // A wait of zero before this one gives no ratio and is passed over.
        if (waits[index - 1] > 0 && waits[index] / waits[index - 1] > steepest) {
            // waits[index] belongs to Buildings[index + 1], which is number index + 2 when
            // counting from one. Waits of 60, 90 and 270 give 1.5 and 3, so the steepest is 3.00x
            // at building 4, which still holds.
            steepest = waits[index] / waits[index - 1];
            where = index + 2;
        }
    }
    return {"No building waits more than 3x the one before",
            fmt::format("steepest {:.2f}x, building {}", steepest, where), steepest <= SteepestStep};
}

}  // namespace

std::string Duration(double seconds) {
    // Rounds before splitting into units, so 59.6 becomes "1 min 00 s" and not "0 min 60 s". From
    // an hour up the seconds are dropped: 3725 gives "1 h 02 min".
    const auto whole = Saturate<std::int64_t>(std::round(seconds));
    if (whole >= Hour) return fmt::format("{} h {:02} min", whole / 3600, whole / 60 % 60);
    return fmt::format("{} min {:02} s", whole / 60, whole % 60);
}

void PrintBuildings(const Milestones& seen) {
    const std::vector<double> waits = Waits(seen);
    // Rows pair the two lists by index, so the milestones must follow the order of the game data
    // and be no longer than it.
    const auto& buildings = TheGd().Items.At(ItemInfoTypes::Bu);
    fmt::print("\n{:>3}  {:<18} {:>14} {:>14} {:>8}\n", "#", "building", "owned at", "wait", "x before");
    for (std::size_t index = 0; index < seen.Buildings.size(); ++index) {
        // The wait of building index is waits[index - 1]. It stays blank for the first building
        // and for those past the last one reached; the ratio needs two waits and so starts at the
        // third row.
        const std::string wait = index > 0 && index <= waits.size() ? Duration(waits[index - 1]) : "";
        const std::string ratio = index > 1 && index <= waits.size() && waits[index - 2] > 0
                                      ? fmt::format("{:.2f}", waits[index - 1] / waits[index - 2])
                                      : "";
        fmt::print("{:>3}  {:<18} {:>14} {:>14} {:>8}\n", index + 1, buildings[index].Id,
                   Reached(seen.Buildings[index]), wait, ratio);
    }
}

std::vector<Target> CareerTargets(const Milestones& seen) {
    // The first building is the player's from the start.
    const auto inHourOne = std::count_if(seen.Buildings.begin() + 1, seen.Buildings.end(),
                                         [](double t) { return t >= 0 && t <= Hour; });
    const double last = seen.Buildings.empty() ? -1 : seen.Buildings.back();
    const auto owned = std::ranges::count_if(seen.Buildings, [](double t) { return t >= 0; });
    // The tutorial must end strictly before its limit, while the ranges for the event and the last
    // building include both ends. If the last building was never reached, its line tells how many
    // were owned instead.
    return {
        {"First-run tutorial under 4 min", Reached(seen.TutorialEnd),
         seen.TutorialEnd >= 0 && seen.TutorialEnd < LongestTutorial},
        {"First choice event between 8 and 15 min", Reached(seen.FirstEvent),
         seen.FirstEvent >= EarliestFirstEvent && seen.FirstEvent <= LatestFirstEvent},
        LongestWait(seen),
        {"At least 5 buildings bought in hour one", std::to_string(inHourOne) + " bought",
         inHourOne >= BuildingsInHourOne},
        {"Last building (32) after 40 to 100 h",
         last >= 0 ? Duration(last) : fmt::format("{} of {} owned", owned, seen.Buildings.size()),
         last >= EarliestLastBuilding && last <= LatestLastBuilding},
        Steepest(seen),
    };
}

void PrintDays(const std::vector<DayIncome>& days) {
    fmt::print("\n{:>4} {:>12} {:>16} {:>16} {:>16} {:>10}\n", "day", "income", "swipes", "businesses",
               "safe", "other");
    for (std::size_t day = 0; day < days.size(); ++day) {
        double total = 0;
        for (const double money : days[day]) total += money;
        fmt::print("{:>4} {:>12.3g}", day + 1, total);
        for (const double money : days[day]) fmt::print(" {:>9.3g} {:>5.1f}%", money, 100 * money / total);
        fmt::print("\n");
    }
}

Target WeekTarget(const std::vector<DayIncome>& days) {
    std::string reached;
    // A week without days holds nothing. After that a single source below the limit is enough to
    // miss the target.
    bool held = !days.empty();
    // Source::Other is not held to a minimum, yet its money is part of the day's total and so
    // lowers the shares of the three.
    for (const Source source : {Source::Swipes, Source::Businesses, Source::Safe}) {
        double lowest = 1;
        std::size_t when = 0;
        for (std::size_t day = 0; day < days.size(); ++day) {
            double total = 0;
            for (const double money : days[day]) total += money;
            const double share = days[day][static_cast<std::size_t>(source)] / total;
            if (share < lowest) lowest = share, when = day + 1;
        }
        // Compares the unrounded share, so 9.6% is a miss although it prints as 10%.
        held = held && lowest >= SmallestShare;
        reached += fmt::format("{}{} {:.0f}% (day {})", reached.empty() ? "lowest: " : ", ",
                               SourceNames[static_cast<std::size_t>(source)], 100 * lowest, when);
    }
    return {"Each source at least 10% of every day's income", reached, held};
}

void PrintReference() {
    const Gd& gd = TheGd();
    const auto& costs = gd.UpgradeEntityData;
    // A multiplier of 1.15 prints as +15% for businesses and the safe, while that of buildings
    // prints as the factor itself.
    fmt::print("\nPrice per level: businesses +{:.0f}%, safe +{:.0f}%, buildings x{:.2f} a level\n",
               100 * (costs.BusinessCostMultiplier - 1), 100 * (costs.ReputationCostMultiplier - 1),
               costs.ConstructionCostMultiplier);
    // Price over Amount gives seconds, taken from the game data alone, so the figures don't depend
    // on how a run went. At most the first six businesses are listed.
    fmt::print("Payback of a new business, at its first level:");
    const auto& businesses = gd.Items.At(ItemInfoTypes::Pu);
    for (std::size_t index = 0; index < std::min<std::size_t>(6, businesses.size()); ++index)
        fmt::print(" {}", Duration(businesses[index].Price / businesses[index].Amount));
    fmt::print("\n");
}

void PrintTargets(const std::vector<Target>& targets) {
    fmt::print("\n");
    for (const Target& target : targets)
        fmt::print("{:<7} {:<52} {}\n", target.Held ? "held" : "MISSED", target.What, target.Reached);
}

}  // namespace vellmora
