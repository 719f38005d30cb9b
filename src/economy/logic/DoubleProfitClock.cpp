#include "economy/logic/DoubleProfitClock.h"

#include <algorithm>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

constexpr float SaveEverySeconds = 10;

float SecondsToEndStamp(const Data& data) {
    return static_cast<float>((data.DoubleProfitEndTimeStamp.Value() - Time::Now()).TotalSeconds());
}

/// The ratio is on for exactly as long as time is left.
void SetRemaining(Data& data, float seconds) {
    data.DoubleProfitRemainTime.SetValue(std::max(seconds, 0.0f));
    data.DoubleProfitRatio.SetValue(seconds > 0 ? TheGd().DoubleProfitData.Ratio : 1);
}

}  // namespace

void RestoreDoubleProfit() {
    Data& data = TheData();
    const float saved = data.DoubleProfitRemainTime.Value();
    if (saved <= 0) return;

    const float toStamp = SecondsToEndStamp(data);
    if (toStamp > saved) {
        // The clock was set back.
        data.DoubleProfitEndTimeStamp.SetValue(Time::Now().AddSeconds(saved));
        data.DoubleProfitEndTimeStamp.ForceSetSave();
    }
    const float left = std::clamp(toStamp, 0.0f, saved);
    SetRemaining(data, left);
    data.DoubleProfitRemainTime.ForceSetSave();
    if (left >= saved) return;
    // In the commit that takes them off the boost: a kill then can neither lose them nor pay them twice. They
    // add up over starts that end before the safe is paid.
    data.DoubleProfitSafeTime.Add(saved - left);
    data.DoubleProfitSafeTime.ForceSetSave();
}

Routine CountDownDoubleProfit() {
    Data& data = TheData();
    float sinceSave = 0;
    for (;; co_await NextFrame()) {
        const float remaining = data.DoubleProfitRemainTime.Value();
        if (remaining <= 0) continue;
        SetRemaining(data, std::min(remaining, SecondsToEndStamp(data)) - Time::DeltaTime());
        sinceSave += Time::DeltaTime();
        if (sinceSave > SaveEverySeconds) {
            sinceSave -= SaveEverySeconds;
            data.DoubleProfitRemainTime.ForceSetSave();
        }
    }
}

}  // namespace vellmora
