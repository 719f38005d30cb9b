#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "Habits.h"
#include "IncomeLedger.h"
#include "harness/Player.h"

namespace vellmora {

/// What the reference player saw on the way, in seconds of play.
struct Milestones {
    double TutorialEnd = -1;
    double FirstEvent = -1;
    /// When each building was first owned; -1 until then.
    std::vector<double> Buildings;
    std::vector<double> Purchases;
    /// Whenever the player could first pay for a level that it could not pay for before.
    std::vector<double> NewlyAffordable;
    int EventsWon = 0;
    int EventsLost = 0;
};

/// A player who swipes in bursts, buys the level that pays for itself soonest, takes what the game gives for
/// free (the free booster, the boosters it holds, the safe, the choice events and their prestige points) and
/// never pays, and never watches a video: on this phone no video ever loads.
class ReferencePlayer : public Player {
public:
    explicit ReferencePlayer(Habits habits) : _habits(habits) {}

    /// The first start on a new phone, up to the end of the first-run tutorial.
    void Begin();
    /// Bursts of swiping and rests, tending in between to whatever the game offers or asks.
    void PlayFor(double seconds);
    /// Closes the game and starts it again that much later.
    void ComeBackAfter(double seconds);

    /// Away time excluded.
    double PlayTime() const;
    double TimeSinceStart() const;
    const Milestones& Seen() const { return _seen; }
    /// Brought up to date.
    const IncomeLedger& Ledger();

private:
    /// Taps what can be tapped now; false when it is not there, or something came over it first.
    bool Press(std::string_view path);
    void Burst(double seconds);
    void Rest(double seconds);
    void Between();
    void LookAtPrices();
    void NoteAffordable(ItemInfoTypes type, int index);
    void AfterStart();
    /// Every few seconds of play.
    void Tend();
    /// Answers what is open until the main screen is back.
    void Settle();
    bool SettleOnce(int attempt);
    void PlayEvent();
    void SpendPrestige();
    void Shop();
    /// False when the safe could not be opened, or held nothing.
    bool EmptySafe();
    void UseBoosters();
    void TakeFreeBooster();
    void NoteBuildings();

    Habits _habits;
    Milestones _seen;
    IncomeLedger _ledger;
    DateTime _start;
    double _away = 0;
    double _lastTend = 0;
    double _lastGrab = 0;
    double _lastLook = 0;
    std::set<std::tuple<int, int, int>> _affordable;
};

}  // namespace vellmora
