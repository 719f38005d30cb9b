/*
 * Plays the game through its own screens as a scripted player and notes when things happen. Begin
 * comes first, since it sets the moment from which all times count; PlayFor and ComeBackAfter then
 * advance the play. Bursts and rests both step frames and call Between, which looks at prices
 * about once a second and tends to the game about every five. Whatever covers the main screen goes
 * through Settle, so other methods just press an icon and leave the window it opens to Settle.
 */
#include "ReferencePlayer.h"

#include <stdexcept>

#include "Shopping.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/data/ItemLevelRule.h"
#include "core/gamedata/Gd.h"
#include "economy/menu/RowState.h"
#include "economy/prestige/PrestigeController.h"
#include "economy/shop/ShopController.h"
#include "events/ChoiceEventsController.h"
#include "events/EventProgress.h"
#include "harness/EventPlay.h"
#include "harness/TutorialPlay.h"
#include "local/LocalServices.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

/// A swipe takes five frames; five more make three a second.
constexpr int FramesBetweenSwipes = 5;
constexpr double TendEverySeconds = 5;
/// The safe is emptied when it is this full.
constexpr double FullSafe = 0.95;
/// What the player presses to be rid of a window it does not want, most wanted first.
constexpr const char* WaysOut[] = {"GetX1", "Close", "Cancel", "No", "Ok", "Exit"};
// An attempt that achieves nothing waits half a second, so a screen that does not react is given
// up after about 60 seconds.
constexpr int SettleAttempts = 120;
// With the same half-second waits, a window has about 5 seconds to show a way out before Back is
// pressed.
constexpr int PatienceAttempts = 10;

bool EventRuns() {
    return ChoiceEventsController::IsEventActive();
}

bool OnMainScreen() {
    return Player::StateName() == "GameState" && !EventRuns() && !IsVisible("Tint");
}

// The first three values count as running while above zero, but the safe's is a moment compared
// with the present time.
bool Runs(BoosterType type) {
    Data& data = TheData();
    switch (type) {
        case BoosterType::Jackpot: return data.JackpotTime.Value() > 0;
        case BoosterType::Moneygun: return data.MoneyGunTime.Value() > 0;
        case BoosterType::Stocks: return data.StockTime.Value() > 0;
        default: return data.SafeBoostTime.Value() > Time::Now();
    }
}

/// The event on screen is the one after the last completed.
int RightAnswerNow() {
    const EventProgress progress = EventProgress::Current();
    const int id = progress.Next();
    return RightAnswer(id, progress.ResumeStep(id));
}

}  // namespace

bool ReferencePlayer::Press(std::string_view path) {
    if (!CanTap(path)) return false;
    try {
        Tap(path);
    } catch (const std::runtime_error&) {
        return false;  // Something came over it meanwhile.
    }
    return true;
}

void ReferencePlayer::Begin() {
    // Taken before the game starts, so the loading and the tutorial count as play time.
    _start = Clock.TrueTime;
    Start();
    AfterStart();
    NoteBuildings();
    PlayFirstRunTutorial(*this);
    _seen.TutorialEnd = PlayTime();
    Settle();
}

void ReferencePlayer::AfterStart() {
    Services().Ads.NoFill = true;
    _ledger.Rebase();
}

void ReferencePlayer::PlayFor(double seconds) {
    const double end = PlayTime() + seconds;
    while (PlayTime() < end) {
        // The last burst or rest is cut to the time left: with 60 seconds of each, 150 seconds
        // make a burst, a rest and a burst of 30. If a burst overruns the end, the rest gets a
        // negative length and does nothing.
        Burst(std::min(_habits.SwipeSeconds, end - PlayTime()));
        Rest(std::min(_habits.RestSeconds, end - PlayTime()));
    }
}

void ReferencePlayer::ComeBackAfter(double seconds) {
    // Collected before quitting, because the Rebase in AfterStart takes a new base and would lose
    // any gain not yet counted.
    _ledger.Collect();
    Quit();
    PassTime(seconds);
    _away += seconds;
    Start();
    AfterStart();
    Settle();
}

double ReferencePlayer::TimeSinceStart() const {
    return (Clock.TrueTime - _start).TotalSeconds();
}

double ReferencePlayer::PlayTime() const {
    // After 3600 seconds since the start, 1800 of them away, this gives 1800.
    return TimeSinceStart() - _away;
}

const IncomeLedger& ReferencePlayer::Ledger() {
    _ledger.Collect();
    return _ledger;
}

void ReferencePlayer::Burst(double seconds) {
    Settle();
    UseBoosters();
    // Taken after settling and using boosters, so the time those need is not taken from the
    // swiping.
    const double end = PlayTime() + seconds;
    while (PlayTime() < end) {
        if (!OnMainScreen()) Settle();
        Swipe();
        for (int frame = 0; frame < FramesBetweenSwipes; ++frame) Frame();
        Between();
    }
}

void ReferencePlayer::Rest(double seconds) {
    const double end = PlayTime() + seconds;
    while (PlayTime() < end) {
        Frame();
        Between();
    }
}

void ReferencePlayer::Between() {
    // Prices come before tending, so that a level is noted as affordable before the shopping
    // spends the money.
    if (PlayTime() - _lastLook >= 1) LookAtPrices();
    if (PlayTime() - _lastTend >= TendEverySeconds) Tend();
}

void ReferencePlayer::LookAtPrices() {
    _lastLook = PlayTime();
    Data& data = TheData();
    for (const ItemInfoTypes type : {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu}) {
        for (int index = 0; index < static_cast<int>(TheGd().Items.At(type).size()); ++index) {
            const MenuItemLevel& level = data.Level(type, index);
            // Buildings at their last level or not yet open cannot be bought, so their price must
            // not count as affordable.
            if (type == ItemInfoTypes::Bu &&
                (level.Value() >= ItemLevelRule::LevelsPerBuilding || !IsBuildingOpen(data, index)))
                continue;
            // The safe is the player's purse too: one tap empties it.
            if (level.Price.Value() <= data.Money.Value() + data.SafeMoney.Value())
                NoteAffordable(type, index);
        }
    }
}

void ReferencePlayer::NoteAffordable(ItemInfoTypes type, int index) {
    // The level is part of the key, so each level of an item is noted once however long it stays
    // affordable, and the next level counts as new.
    if (_affordable.emplace(static_cast<int>(type), index, TheData().Level(type, index).Value()).second)
        _seen.NewlyAffordable.push_back(PlayTime());
}

void ReferencePlayer::Tend() {
    _lastTend = PlayTime();
    Settle();
    TakeFreeBooster();
    SpendPrestige();
    const Data& data = TheData();
    // With a capacity of 1000 the safe is emptied from 950 on. The other limit uses time since the
    // start, not play time, so hours away count towards the round.
    if (data.SafeMoney.Value() > 0 && (data.SafeMoney.Value() >= FullSafe * data.TotalSafeCapacity.Value() ||
                                       TimeSinceStart() - _lastGrab >= _habits.SafeRound))
        EmptySafe();
    Shop();
}

void ReferencePlayer::Settle() {
    for (int attempt = 0; attempt < SettleAttempts; ++attempt) {
        // Noted before SettleOnce plays the event through, which would make the time too late.
        if (EventRuns() && _seen.FirstEvent < 0) _seen.FirstEvent = PlayTime();
        if (OnMainScreen()) return;
        if (!SettleOnce(attempt)) Wait(0.5);
    }
    const Object* cover = Engine::Current().Input().HitTest(At(0.5f, 0.35f));
    throw std::runtime_error("The reference player is stuck in " + StateName() + " behind " +
                             (cover != nullptr ? cover->Path() : "nothing") +
                             (IsVisible("Tint") ? ", dimmed" : ""));
}

// True means that something was done and Settle looks again at once; false makes it wait first.
// Running events are handled before any state name is considered.
bool ReferencePlayer::SettleOnce(int attempt) {
    const std::string state = StateName();
    if (EventRuns()) return PlayEvent(), true;
    if (state == "BootstrapState") return PlayFirstRunTutorial(*this), true;
    if (state == "PrestigeTutorialState") {
        FollowTutorialUntil(*this, [] { return TheData().TutorialPrestigeCompleted.Value(); });
        return true;
    }
    if (state == "ShowEventWindowState" && Press("EventInvitation/Start")) {
        RunUntil(EventRuns, 5);
        return true;
    }
    if (state == "PrestigeWindowState") {
        // Buys until the points run out or the button cannot be tapped, then closes the window.
        auto& prestige = Context::Current().Prestige;
        while (prestige.CanBuyItem(PrestigeItemType::Income) && Press("PrestigeWindow/Income/Buy")) {
        }
        // The first event closes the window by itself as it starts.
        return Press("PrestigeWindow/Close");
    }
    if (state == "ShowSafeState" && Press("SafeWindow/Grab")) {
        // Every emptying passes through here, also those begun by Shop, so the safe's round
        // restarts each time.
        _lastGrab = TimeSinceStart();
        return true;
    }
    if (state.starts_with("InappEffect")) return false;
    for (const char* way : WaysOut) {
        if (Press(way)) return true;
    }
    // A window that is still opening has not shown its ways out yet.
    if (state == "GameState" || attempt < PatienceAttempts) return false;
    Back();
    return true;
}

void ReferencePlayer::PlayEvent() {
    while (!IsVisible("EventVictory") && !IsVisible("EventFail")) Answer(*this, RightAnswerNow());
    // Read before the exit is pressed, while the result is still on screen.
    const bool won = IsVisible("EventVictory");
    ++(won ? _seen.EventsWon : _seen.EventsLost);
    const char* exit = won ? "EventVictory/Exit" : "EventFail/Exit";
    RunUntil([exit] { return CanTap(exit); }, 10);
    Press(exit);
    WaitForEventEnd(*this);
}

void ReferencePlayer::SpendPrestige() {
    auto& prestige = Context::Current().Prestige;
    // The icon only opens the window; the buying happens in SettleOnce.
    if (prestige.CanBuyItem(PrestigeItemType::Income) && Press("PrestigeIcon")) Settle();
}

void ReferencePlayer::Shop() {
    Data& data = TheData();
    while (OnMainScreen()) {
        const auto offer =
            BestPayback(_habits, data.Money.Value() + data.SafeMoney.Value(), PlayerIncome(_habits));
        // If the best offer is beyond money and safe together, the player saves for it and buys
        // nothing else.
        if (!offer || offer->Price > data.Money.Value() + data.SafeMoney.Value()) return;
        // With a price of 500, 300 in money and 250 in the safe, the safe is emptied first and the
        // offer is then chosen afresh.
        if (offer->Price > data.Money.Value()) {
            // The safe pays the rest, when it can be opened now.
            if (!EmptySafe()) return;
            continue;
        }
        NoteAffordable(offer->Type, offer->Index);
        const int before = data.Level(offer->Type, offer->Index).Value();
        Context::Current().Shop.HandleInnerShopPurchase({.ItemType = offer->Type, .Index = offer->Index});
        // An unchanged level would bring up the same offer again and keep the loop going without
        // end, so it stops the run.
        if (data.Level(offer->Type, offer->Index).Value() == before)
            throw std::runtime_error("The shop refused a level that the player could pay for");
        _seen.Purchases.push_back(PlayTime());
        NoteBuildings();
    }
}

bool ReferencePlayer::EmptySafe() {
    const double before = TheData().SafeMoney.Value();
    if (before <= 0 || !Press("SafeIcon")) return false;
    Settle();
    // Judged by the amount itself, since Settle returns once the main screen is back, whether or
    // not the safe was grabbed.
    return TheData().SafeMoney.Value() < before;
}

void ReferencePlayer::UseBoosters() {
    for (const BoosterType type :
         {BoosterType::Safe, BoosterType::Stocks, BoosterType::Jackpot, BoosterType::Moneygun}) {
        // A booster still running is left alone, and the next burst checks it again.
        if (TheData().BoosterCount.at(type).Value() <= 0 || Runs(type)) continue;
        const std::string path = "Boosters/" + std::string(NameOf(type));
        Press(path);
        Settle();
    }
}

void ReferencePlayer::TakeFreeBooster() {
    const Data& data = TheData();
    const double first = TheGd().FreeBoosterInfo.FirstBoostersCost.At(FreeBoosterType::Moneygun);
    // Only the first free booster is taken: after one use this returns at once.
    if (data.FreeboosterUseCount.Value() > 0 || data.FreeboosterProgress.Value() < first) return;
    Press("Boosters/Free");
    Settle();
}

void ReferencePlayer::NoteBuildings() {
    const auto& buildings = TheGd().Items.At(ItemInfoTypes::Bu);
    // New entries start at -1 and existing times stay, so repeated calls keep the first moment of
    // ownership.
    _seen.Buildings.resize(buildings.size(), -1);
    for (std::size_t index = 0; index < buildings.size(); ++index) {
        if (_seen.Buildings[index] < 0 &&
            TheData().Level(ItemInfoTypes::Bu, static_cast<int>(index)).Value() > 0)
            _seen.Buildings[index] = PlayTime();
    }
}

}  // namespace vellmora
