/*
 * One call pays one second: it multiplies the passive revenue by the running boosters and the
 * prestige modifier, reports the result and adds it to the money.
 */
#include "economy/logic/PassiveIncome.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "platform/base/Numbers.h"
#include "services/analytics/Loco.h"

namespace vellmora {

void PayPassiveSecond() {
    Data& data = TheData();
    const Gd& gd = TheGd();
    if (data.CanFillFreeBooster) data.FreeboosterProgress.Add(gd.FreeBoosterInfo.TimeIncome);

    double boost = 1;
    const char* source = "passive simple";
    if (data.StockTime.Value() > 0) {
        boost *= gd.BasicBoosterInfo.At(BoosterType::Stocks).ModBooster;
        source = "passive by booster";
    }
    // Both boosts multiply when stocks and jackpot run together, but the revenue is then reported
    // under the jackpot alone.
    if (data.JackpotTime.Value() > 0) {
        boost *= gd.BasicBoosterInfo.At(BoosterType::Jackpot).ModBooster;
        source = "passive by jackpot";
    }
    const double income = boost * data.PassiveRevenue.Value() * data.CurrentPrestigeInfo.IncomeMod.Value();

    const double permanentBoost = data.PuNonConsumableRatio.Value();
    // Only the report is split. An income of 300 with a ratio of 1.5 is booked as 200 and 100,
    // while the player gets 300.
    TheLoco().SessionRevenue(source, income / permanentBoost);
    if (permanentBoost != 1) TheLoco().SessionRevenue("do_mall", income - income / permanentBoost);
    data.Money.Add(income);
    data.ReceivedInSecond = AmountSum(data.ReceivedInSecond, income);
}

}  // namespace vellmora
