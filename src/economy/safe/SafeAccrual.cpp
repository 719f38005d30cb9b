#include "economy/safe/SafeAccrual.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
/// What the sums of owed seconds can leave of themselves once they are taken off again.
constexpr float RoundingLeftoverSeconds = 0.001f;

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
    if (_awayCredit.IsRunning()) return OweDoubleProfitWhileWaiting(now);
    const DateTime from = data.SafeMoneyTime.Value();
    // A clock that was set back stops the safe until it has caught up.
    if (now <= from) return;

    Terms terms{SafeSpeedPerHour() / Gd::hourToTick, data.TotalSafeCapacity.Value(), IsSafeBoosted()};
    if (const float owed = data.DoubleProfitSafeTime.Value(); owed > 0) {
        terms.SpeedPerSecond /= data.DoubleProfitRatio.Value();
        terms.ExtraSeconds = owed;
    }
    const double elapsed = (now - from).TotalSeconds();
    if (elapsed > MaxTrustedGapSeconds) {
        _waitedUpTo = now;
        _waitPaysClosedTime = terms.ExtraSeconds > 0;
        _awayCredit = TheCoroutines().Execute(CheckWithInet(now, from, terms));
        return;
    }
    Credit(elapsed + terms.ExtraSeconds, terms);
    // A step of play goes with the safe's money, by the save pass: a kill loses both together, and the next
    // start pays for the time since. Seconds owed are settled at once, as they were left.
    Close(now, terms, terms.ExtraSeconds > 0);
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
        if (std::abs((now - networkNow).TotalSeconds()) < MaxClockErrorSeconds) {
            Credit(away + terms.ExtraSeconds, terms);
        }
        data.SafeCheckedTime.SetValue(now);
        data.SafeWithoutInet.SaveWithCheck(TimeSpan::FromHours(OfflineAllowanceHours));
    } else if (const TimeSpan allowance = data.SafeWithoutInet.Value(); allowance > TimeSpan{}) {
        const double seconds = std::min({MaxOfflineGapSeconds, away, allowance.TotalSeconds()});
        Credit(seconds + terms.ExtraSeconds, terms);
        data.SafeWithoutInet.SaveWithCheck(allowance - TimeSpan::FromSeconds(seconds));
    }
    // What the wait was owed goes as well: the passes after the credit pay that time at the boost's rate.
    terms.ExtraSeconds += std::exchange(_owedWhileWaiting, 0.0f);
    // Whatever it paid, the gap is closed, in the commit of its credit and of the allowance spent.
    Close(now, terms, true);
}

void SafeAccrual::OweDoubleProfitWhileWaiting(DateTime now) {
    if (!_waitPaysClosedTime || now <= _waitedUpTo) return;
    const auto seconds = static_cast<float>((now - _waitedUpTo).TotalSeconds());
    _waitedUpTo = now;
    if (TheData().DoubleProfitRatio.Value() <= 1) return;
    _owedWhileWaiting += seconds;
    TheData().DoubleProfitSafeTime.Add(seconds);
}

void SafeAccrual::Credit(double seconds, Terms terms) {
    DbValue<double>& safe = TheData().SafeMoney;
    const double old = safe.Value();
    safe.SetValue(std::min(old + terms.SpeedPerSecond * seconds, terms.Capacity));
    TheLoco().StoreSafeRevenue(safe.Value() - old, terms.Boosted);
}

void SafeAccrual::Close(DateTime now, Terms terms, bool atOnce) {
    Data& data = TheData();
    data.SafeMoneyTime.SetValue(now);
    if (terms.ExtraSeconds > 0) {
        // Less what this gap paid, rather than none: a start may have left more since its pass.
        DbValue<float>& owed = data.DoubleProfitSafeTime;
        const float left = owed.Value() - terms.ExtraSeconds;
        owed.SetValue(left > RoundingLeftoverSeconds ? left : 0);
        if (atOnce) owed.ForceSetSave();
    }
    if (!atOnce) return;
    data.SafeMoney.ForceSetSave();
    data.SafeMoneyTime.ForceSetSave();
}

}  // namespace vellmora
