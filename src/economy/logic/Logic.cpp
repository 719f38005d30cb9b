/*
 * Init connects the rules of the economy to the saved data in a fixed order, and Update drives the
 * two jobs that go by frame time, the passive income and the autosave. Rules owns the helper
 * objects and the subscriptions for as long as Logic lives. Most other methods pass the call on to
 * one of those helpers. Money earned anywhere reaches the totals through one listener on
 * Data.Money, so code that pays the player need not count it.
 */
#include "economy/logic/Logic.h"

#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "economy/boosters/BoosterPanel.h"
#include "economy/boosters/BoosterTimes.h"
#include "economy/boosters/JackpotController.h"
#include "economy/logic/BoosterX3Offer.h"
#include "economy/logic/DerivedIncome.h"
#include "economy/logic/DiscountTimers.h"
#include "economy/logic/DoubleProfitClock.h"
#include "economy/logic/PassiveIncome.h"
#include "economy/logic/PopupTriggers.h"
#include "economy/logic/ReportScore.h"
#include "economy/logic/SwipeIncome.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "economy/safe/SafeIconController.h"
#include "platform/engine/Time.h"
#include "services/SocialLoginController.h"
#include "services/analytics/Loco.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr float AutosaveSeconds = 20;

const char* StartSoundOf(BoosterType type) {
    switch (type) {
        case BoosterType::Jackpot: return "booster_jackpot_apply";
        case BoosterType::Moneygun: return "booster_moneygun_apply";
        case BoosterType::Stocks: return "booster_trades";
        default: return "booster_safe";
    }
}

/// Spending never lowers the totals.
ActionDisposable CountEarnings(Data& data) {
    // A rise from 100 to 150 adds 50 to both totals; a fall from 150 to 30 adds nothing.
    return data.Money.ListenUpdates([&data](double old, double now) {
        if (now <= old) return;
        data.TotalReceivedMoney.Add(now - old);
        data.sessionTotalReceive.Add(now - old);
    });
}

}  // namespace

struct Logic::Rules {
    /// These two bind to the saved data, so `Init` makes them.
    std::optional<DerivedIncome> Income;
    // The constructor of SwipeIncome subscribes to the tick stream and the events, so it cannot
    // run together with that of Logic.
    std::optional<SwipeIncome> Swipes;
    BoosterX3Offer X3Offer;
    DiscountTimers Discounts;
    PopupTriggers Popups;
    ConnectionCollector Connections;
};

Logic::Logic() : _rules(std::make_unique<Rules>()) {}

// Defined here because the unique_ptr can delete Rules only where the type is complete; the header
// merely declares it.
Logic::~Logic() = default;

void Logic::Init() {
    Context& context = Context::Current();
    Data& data = context.Data;
    context.SocialLogin.Init();
    context.Loco.Init();

    // There is always a banknote to swipe.
    if (MenuItemLevel& firstBill = data.Level(ItemInfoTypes::Bu, 0); firstBill.Value() == 0)
        firstBill.SetValue(1);
    _rules->Income.emplace(data, context.Gd);
    _rules->Swipes.emplace();
    // The totals are connected before the popups, whose watch for the prestige tutorial listens to
    // TotalReceivedMoney.
    _rules->Connections += CountEarnings(data);

    _rules->Popups.WatchPrestigeTutorial();
    ControllerPrestigeWindow::ShowIcon(data.TutorialPrestigeCompleted.Value());
    // ActivateBooster scales a booster's duration by this modifier when it starts, so a later
    // change has to reach the boosters as well, with the old and the new value.
    _rules->Connections += data.CurrentPrestigeInfo.BoosterBonusMod.ListenUpdates(
        [&data](double old, double now) { RescaleBoosters(data, old, now); });
    _rules->Popups.WatchEventTimer();

    context.Ads.Activate();
    JackpotController::Instance->Init();
    context.Coroutines.Execute(ReportScore());
    context.Coroutines.Execute(_rules->Discounts.DiscountLogic());
}

void Logic::Update() {
    sumTick += Time::DeltaTime();
    if (sumTick > 1) {
        // Subtracting keeps the remainder: at 1.02 one second is paid and 0.02 stays. After a
        // 5-second frame the surplus is paid in the next frames, one second in each.
        sumTick -= 1;
        PayPassiveSecond();
    }
    // Nothing in Update resets this counter. It relies on the save pass for that, and would
    // otherwise save on every frame past the limit.
    if (timeToSave > AutosaveSeconds) GameContext::Instance->SaveAllData();
    timeToSave += Time::DeltaTime();
}

void Logic::InitNonConsumableRatios() {
    // Before Init there is no Income yet, and the call has no effect.
    if (_rules->Income) _rules->Income->InitNonConsumableRatios();
}

void Logic::ActivateBooster(BoosterType boosterType) {
    Data& data = TheData();
    BoosterPanel::Instance->StartAnimation(boosterType);
    Sounder::Play(StartSoundOf(boosterType));
    const int duration = TheGd().BasicBoosterInfo.At(boosterType).Duration;
    // A duration of 60 with a modifier of 1.5 extends the booster by 90.
    ExtendBooster(data, boosterType, data.CurrentPrestigeInfo.BoosterBonusMod.Value() * duration);
    if (boosterType == BoosterType::Safe) SafeIconController::Instance->ActivateBoostEffect();
    TheLoco().Boosters(BoosterEventType::decome, "use", "", boosterType, 1);
    // The safe booster's end goes untold, so a period that it opened would take in all play until the next
    // timed booster ends, and the offer would triple hours of earnings.
    if (boosterType != BoosterType::Safe) _rules->X3Offer.SetStartBoosterX3();
}

void Logic::SetStopBoosterX3() {
    _rules->X3Offer.SetStopBoosterX3();
}

bool Logic::TryOpenBoosterX3() const {
    return _rules->X3Offer.IsWaiting();
}

void Logic::InitDoubleProfit() {
    // The restore has to come first. With 600 seconds saved and 200 spent closed, it books 200 to
    // the safe and leaves 400; the countdown would cut the boost to 400 and book nothing.
    RestoreDoubleProfit();
    TheCoroutines().Execute(CountDownDoubleProfit());
}

bool Logic::DiscountIsInit() const {
    return _rules->Discounts.IsInit();
}

void Logic::ResetDeferredShowDiscount(DiscountType type) {
    _rules->Discounts.ResetDeferredShowDiscount(type);
}

void Logic::TryShowOfferwallRewardWindow() {
    _rules->Popups.TryShowOfferwallRewardWindow();
}

}  // namespace vellmora
