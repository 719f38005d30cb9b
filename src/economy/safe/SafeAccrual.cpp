#include "economy/safe/SafeAccrual.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/routines/Coroutines.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Time.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

/// A longer gap between two passes is time spent away.
constexpr double MaxTrustedGapSeconds = 60;
constexpr float NetworkWaitSeconds = 5;
constexpr double MaxClockErrorSeconds = 120;
constexpr double OfflineAllowanceHours = 24;
constexpr double MaxOfflineGapSeconds = 4 * 3600;

}  // namespace

bool IsSafeBoosted() {
    return TheData().SafeBoostTime.Value() > Time::Now();
}

double SafeSpeedPerHour() {
    const double boost = IsSafeBoosted() ? TheGd().BasicBoosterInfo.At(BoosterType::Safe).ModBooster : 1;
    return TheData().TotalSafeSpeed.Value() * boost;
}

double SafeFill() {
    const double capacity = TheData().TotalSafeCapacity.Value();
    return capacity > 0 ? TheData().SafeMoney.Value() / capacity : 0;
}

void SafeAccrual::Pass() {
    Data& data = TheData();
    const DateTime now = Time::Now();
    const DateTime from = data.SafeMoneyTime.Value();
    // A clock that was set back stops the safe until it has caught up.
    if (now <= from) return;

    Terms terms{SafeSpeedPerHour() / Gd::hourToTick, data.TotalSafeCapacity.Value(), IsSafeBoosted()};
    if (DoubleProfitTime > 0) {
        // The double profit that ran while the game was closed is paid by its extra seconds, with the first
        // gap after it however short, and never again. A boost that is still on at the return would
        // otherwise double that gap as well, and pay its time twice over.
        terms.SpeedPerSecond /= data.DoubleProfitRatio.Value();
        terms.ExtraSeconds = std::exchange(DoubleProfitTime, 0.0f);
    }
    const double elapsed = (now - from).TotalSeconds();
    if (elapsed > MaxTrustedGapSeconds) {
        TheCoroutines().Execute(CheckWithInet(now, from, terms));
        // At once, since the credit for the gap is written at once as well.
        data.SafeMoneyTime.SaveWithCheck(now);
    } else {
        Credit(elapsed + terms.ExtraSeconds, terms);
        // With the safe's money, by the save pass: a kill loses both together, and the next start pays for
        // the time since.
        data.SafeMoneyTime.SetValue(now);
    }
}

Routine SafeAccrual::CheckWithInet(DateTime now, DateTime from, Terms terms) {
    DateTime networkNow = DateTime::Min();
    if (Device().Network.IsReachable()) {
        GameContext::Instance->CurrTime = DateTime::Min();
        for (float left = NetworkWaitSeconds; left > 0 && networkNow == DateTime::Min();
             left -= Time::DeltaTime()) {
            co_await NextFrame();
            networkNow = GameContext::Instance->CurrTime;
        }
    }

    Data& data = TheData();
    const double away = (now - from).TotalSeconds();
    if (networkNow != DateTime::Min()) {
        if (std::abs((now - networkNow).TotalSeconds()) < MaxClockErrorSeconds) CreditAwayTime(away, terms);
        data.SafeCheckedTime.SetValue(now);
        data.SafeWithoutInet.SaveWithCheck(TimeSpan::FromHours(OfflineAllowanceHours));
    } else if (const TimeSpan allowance = data.SafeWithoutInet.Value(); allowance > TimeSpan{}) {
        const double seconds = std::min({MaxOfflineGapSeconds, away, allowance.TotalSeconds()});
        CreditAwayTime(seconds, terms);
        data.SafeWithoutInet.SaveWithCheck(allowance - TimeSpan::FromSeconds(seconds));
    }
}

void SafeAccrual::CreditAwayTime(double seconds, Terms terms) {
    Credit(seconds + terms.ExtraSeconds, terms);
    // The time stamp is saved already, so a crash now would lose the whole gap.
    TheData().SafeMoney.ForceSetSave();
}

void SafeAccrual::Credit(double seconds, Terms terms) {
    DbValue<double>& safe = TheData().SafeMoney;
    const double old = safe.Value();
    safe.SetValue(std::min(old + terms.SpeedPerSecond * seconds, terms.Capacity));
    TheLoco().StoreSafeRevenue(safe.Value() - old, terms.Boosted);
}

}  // namespace vellmora
