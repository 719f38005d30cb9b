/*
 * `Run` loops through the life of a prize: it polls the progress until this covers the cost, waits
 * with a full button until `_takeBooster` is set, gives the prize and begins again. Taps, video
 * results and the answer to the double offer arrive outside that routine and reach it through
 * `_takeBooster` and `_doubleBooster`, which it picks up on a later frame. Once a first prize has
 * been given, `BannerTimer` runs beside it and leads to the double offer.
 */
#include "economy/boosters/FreeBooster.h"

#include "ads/AdsController.h"
#include "ads/boosters/X2BoostersBannerState.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "core/input/Events.h"
#include "core/reactive/DispExt.h"
#include "economy/boosters/BoosterSprite.h"
#include "economy/boosters/FreeBoosterPrizes.h"
#include "economy/logic/QuietScreen.h"
#include "economy/states/GameState.h"
#include "events/ChoiceEventsController.h"
#include "flow/purchases/InappEffectBoosterState.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float RefreshSeconds = 0.5f;

bool NeedsVideo() {
    return TheData().FreeboosterUseCount.Value() > 0;
}

// The first prize needs no video, so it can be taken without a network too.
bool IsLockedOffline() {
    return NeedsVideo() && !Device().Network.IsReachable();
}

/// Leads to the offer to double the prize.
Routine BannerTimer() {
    // The time stands still while a choice event is active.
    for (auto left = static_cast<float>(TheGd().BasicData.TimerBoostersBanner); left > 0;) {
        co_await NextFrame();
        if (!ChoiceEventsController::IsEventActive()) left -= Time::DeltaTime();
    }
    // The end of the timer is not enough: all of these must be clear in the same frame, or the
    // offer would break into something else. It is held back until then, not dropped.
    while (!IsOnMainScreen() || IsJackpotOrGunRunning() || ChoiceEventsController::IsEventActive() ||
           TheEvents().TimeWithoutTap.Value() < TheGd().BasicAdsInfo.NonTapTime ||
           Context::Current().Ads.WaitInterstitialShowed) {
        co_await NextFrame();
    }
    TheFsm().MainState->GoTo<X2BoostersBannerState>();
}

void Credit(FreeBoosterType prize, int count, const std::string& name) {
    Data& data = TheData();
    data.FreeboosterUseCount.Add(1);
    if (prize == FreeBoosterType::Crystals) {
        data.Crystals.Add(count);
        TheLoco().CrystalsEvent(PrestigeEventType::Income, "adv-booster-reward", "adv-booster-reward", name,
                                count);
        return;
    }
    const BoosterType booster = FreeBoosterExtensions::ToBoosterType(prize);
    // The count already includes this prize, hence `<=`: the third prize reads 3 and is still
    // "tutor", the fifth reads 5 and is "adv".
    const bool scripted = data.FreeboosterUseCount.Value() <= FreeBoosterPrizes::ScriptedCount;
    data.BoosterCount.at(booster).Add(count);
    TheLoco().Boosters(BoosterEventType::income, scripted ? "tutor" : "adv", name, booster, 1);
}

// Two different picks are shown side by side. Two equal ones become one picture with the sum, so 2
// and 2 show as 4. `picks` must not be empty.
StatePtr Celebration(const FreeBoosterPrizes& prizes, const std::vector<FreeBoosterType>& picks) {
    const FreeBoosterType first = picks.front();
    const FreeBoosterType last = picks.back();
    if (first != last) {
        return std::make_shared<InappEffectBoosterState>(BoosterSprite(first), prizes.GiveCount(first),
                                                         BoosterSprite(last), prizes.GiveCount(last),
                                                         TheFsm().MainState);
    }
    const int count = prizes.GiveCount(first) * static_cast<int>(picks.size());
    return std::make_shared<InappEffectBoosterState>(count, BoosterSprite(first), TheFsm().MainState);
}

void Give(const FreeBoosterPrizes& prizes, bool doubled) {
    Data& data = TheData();
    Sounder::Play("booster_free");
    std::vector<FreeBoosterType> picks(doubled ? 2 : 1);
    for (FreeBoosterType& pick : picks) {
        // The use count is read again for each pick because `Credit` raises it. A doubled prize
        // after one given therefore yields stocks and then the safe booster, not stocks twice.
        pick = prizes.Pick(data.FreeboosterUseCount.Value(), Random().NextDouble());
        Credit(pick, prizes.GiveCount(pick), doubled ? "x2 booster" : "boosters");
    }
    data.FreeboosterProgress.SetValue(0);
    // The prize and the emptied progress are saved together, so a crash neither loses it nor gives it twice.
    data.SaveAll();
    TheFsm().MainState->GoTo(Celebration(prizes, picks));
}

}  // namespace

void FreeBooster::Start() {
    _connections +=
        DispExt::ListenClicks(_view.PressTarget(), [] { TheEvents().AddEvent(TapFreeBooster{}); });
    Enable(true);
}

void FreeBooster::Enable(bool state) {
    if (!state) {
        _freeBoosterCoroutine.Stop();
        _video.Cancel();
    } else if (!_freeBoosterCoroutine.IsRunning()) {
        // Reached only when no loop is running, so that enabling twice does not leave two loops
        // giving prizes from the same progress.
        _freeBoosterCoroutine = StartRoutine(Run());
    }
}

Routine FreeBooster::Run() {
    const Data& data = TheData();
    const FreeBoosterPrizes prizes(TheGd().FreeBoosterInfo);
    for (;;) {
        // Read anew in each round, since `Give` has raised the use count and the next prize may
        // cost something else.
        const double cost = prizes.Cost(data.FreeboosterUseCount.Value());
        while (data.FreeboosterProgress.Value() < cost) {
            _view.ShowFilling(data.FreeboosterProgress.Value() / cost);
            co_await WaitSeconds(RefreshSeconds);
        }

        _isFull = true;
        _view.ShowFull(NeedsVideo());
        // The offer's timer outlives a restart of this routine, and a second one could never be stopped.
        if (NeedsVideo() && !_bannerTimerCoro.IsRunning())
            _bannerTimerCoro = TheCoroutines().Execute(BannerTimer());
        while (!_takeBooster) {
            _view.ShowAvailability(!IsLockedOffline(), _video.IsWaiting());
            if (_video.IsWaiting()) TheEvents().ResetTimeWithout();
            co_await NextFrame();
        }

        // The flags are cleared before the prize is given, so `Take` is refused from here until
        // the next one is full.
        _isFull = false;
        _takeBooster = false;
        // Otherwise the timer could still lead to an offer to double a prize that is already gone.
        _bannerTimerCoro.Stop();
        // The exchange also clears the doubling, which holds for this prize alone.
        Give(prizes, std::exchange(_doubleBooster, false));
        _view.ShowEmptied(RefreshSeconds);
        co_await WaitSeconds(RefreshSeconds);
    }
}

void FreeBooster::Take() {
    // A tap counts only on a full button and in the main game state, where the celebration and the
    // offers are not in the way.
    if (!_isFull || IsLockedOffline() || !TheFsm().CurrentState->Is<GameState>()) return;
    if (NeedsVideo()) {
        AskForVideo();
    } else {
        _takeBooster = true;
    }
}

void FreeBooster::AskForVideo() {
    TheEvents().ResetTimeWithout();
    // A video that brings no reward leaves `_takeBooster` false, so the prize stays full and can
    // be tapped again. Leaving the game state withdraws the request's reason to go on.
    _video.Start({.Purpose = AdRewardEventType::Boosters,
                  .WaitSeconds = TheGd().BasicAdsInfo.TimeForLoadReward,
                  .StillWanted = [] { return TheFsm().CurrentState->Is<GameState>(); },
                  .OnResult = [this](bool rewarded) { _takeBooster = rewarded; }});
}

void FreeBooster::AnswerDoubleOffer(bool accepted) {
    if (accepted) {
        // Both flags are set together, before `Run` next looks at them, so it cannot take the
        // prize without the doubling.
        _doubleBooster = true;
        _takeBooster = true;
    } else {
        // A refusal keeps the prize waiting and starts the wait over, so the offer can come again.
        // The old timer is stopped first, so that two never run at once.
        _bannerTimerCoro.Stop();
        _bannerTimerCoro = TheCoroutines().Execute(BannerTimer());
        Context::Current().Ads.ShowInterOnAndroid();
    }
    TheFsm().ReturnToMain();
}

}  // namespace vellmora
