#pragma once

#include <string>

#include "core/gamedata/Enums.h"
#include "platform/base/OrderedMap.h"

namespace vellmora {

struct BasicBoostersInfo {
    /// The product that sells a pack of this booster.
    std::string ShopID;
    /// Seconds per use.
    int Duration = 0;
    float ModBooster = 0;
};

struct FreeBoosterGetInfo {
    /// A weight among all the prizes; the chances need not add up to 1.
    float Chance = 0;
    int GiveCount = 0;
};

struct FreeBoostInfo {
    /// Progress gained per second of play.
    double TimeIncome = 0;
    /// Progress needed once the scripted first prizes are taken.
    double DefaultCost = 0;
    OrderedMap<FreeBoosterType, double> FirstBoostersCost;
    OrderedMap<FreeBoosterType, vellmora::FreeBoosterGetInfo> FreeBoosterGetInfo;
};

struct DoubleProfitData {
    /// Minutes per purchase.
    int Time = 0;
    int PriceCrystals = 0;
    float Ratio = 0;
    float MaxSliderValue = 0;
};

}  // namespace vellmora
