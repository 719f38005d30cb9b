#pragma once

#include <array>
#include <string>
#include <vector>

#include "IncomeLedger.h"
#include "ReferencePlayer.h"

namespace vellmora {

struct Target {
    std::string What;
    std::string Reached;
    bool Held = false;
};

/// Money earned in one day of visits, by source.
using DayIncome = std::array<double, Sources.size()>;

/// "1 h 02 min", "7 min 05 s".
std::string Duration(double seconds);

void PrintBuildings(const Milestones& seen);
std::vector<Target> CareerTargets(const Milestones& seen);

void PrintDays(const std::vector<DayIncome>& days);
Target WeekTarget(const std::vector<DayIncome>& days);

/// The prices and paybacks that the data sets out with, to set beside those of other idle games.
void PrintReference();
void PrintTargets(const std::vector<Target>& targets);

}  // namespace vellmora
