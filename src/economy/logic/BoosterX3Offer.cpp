#include "economy/logic/BoosterX3Offer.h"

#include "ads/AdsController.h"
#include "ads/boosters/BoosterX3State.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "core/routines/Coroutines.h"
#include "economy/logic/QuietScreen.h"
#include "events/ChoiceEventsController.h"
#include "flow/startup/BootstrapState.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

namespace {

/// The start sum alone tells of a period that began before a restart.
bool IsPeriodCounted(const Data& data) {
    return data.BoosterX3Used.Value() || data.BoosterX3StartMoney.Value() != 0;
}

void SetPeriod(Data& data, bool counted) {
    data.BoosterX3StartMoney.SetValue(counted ? data.TotalReceivedMoney.Value() : 0);
    data.BoosterX3StartMoney.ForceSetSave();
    data.BoosterX3Used.SetValue(counted);
}

}  // namespace

void BoosterX3Offer::SetStartBoosterX3() {
    Data& data = TheData();
    if (!data.TutorialComplited.Value() || data.BoosterX3Usage.Value() != 0 || IsPeriodCounted(data)) return;
    SetPeriod(data, true);
    // Were the total left behind by a crash, the period would have earned less than nothing.
    data.TotalReceivedMoney.ForceSetSave();
}

void BoosterX3Offer::SetStopBoosterX3() {
    Data& data = TheData();
    TheEvents().ResetTimeWithout();
    if (data.WaitingStartPrestigeTutorial.Value() || TheFsm().CurrentState->Is<BootstrapState>()) {
        SetPeriod(data, false);
        return;
    }
    if (data.BoosterX3StartMoney.Value() < 0 || IsJackpotOrGunRunning() || data.StockTime.Value() > 0) return;

    if (data.BoosterX3Usage.Value() == 0) {
        // A run that nobody counted has no sum to triple, and leaves the turn to the next period.
        if (!IsPeriodCounted(data)) return;
        const double earned = data.TotalReceivedMoney.Value() - data.BoosterX3StartMoney.Value();
        SetPeriod(data, false);
        TheCoroutines().Execute(TryStartBoosterX3(earned));
    }
    data.BoosterX3Usage.SetValue(1 - data.BoosterX3Usage.Value());
    data.BoosterX3Usage.ForceSetSave();
}

Routine BoosterX3Offer::TryStartBoosterX3(double money) {
    _waiting = true;
    while (!IsOnMainScreen() || Context::Current().Ads.WaitRewardWindowShowed ||
           ChoiceEventsController::IsEventActive()) {
        co_await NextFrame();
    }
    TheFsm().CurrentState->GoTo(std::make_shared<BoosterX3State>(), {.Money = money});
    _waiting = false;
}

}  // namespace vellmora
