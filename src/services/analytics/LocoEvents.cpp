// The hub's events: their names and parameters.

#include <fmt/core.h>

#include <cmath>

#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "services/analytics/AnalyticsTexts.h"
#include "services/analytics/LocoRun.h"

namespace vellmora {

namespace {

using std::to_string;

// Leaves the key out of the event altogether, so that the service does not receive a blank value
// for it.
void AddUnlessEmpty(EventParameters& parameters, const std::string& key, const std::string& text) {
    if (!text.empty()) parameters[key] = text;
}

// Rounds for the report, so 1234.567 becomes "1234.57" and 0.004 becomes "0.00".
std::string TwoDecimals(double value) {
    return fmt::format("{:.2f}", value);
}

// These words are the values that the service receives. Another spelling would appear there as a
// new value beside the old one.
std::string FlowText(bool income) {
    return income ? "income" : "decome";
}

std::string TutorialText(TutorialEventType type) {
    switch (type) {
        case TutorialEventType::Start: return "start";
        case TutorialEventType::Prestige: return "prestige";
        case TutorialEventType::StartNew: return "start new";
    }
    // Reached only by a number outside the enumeration, which then gives an empty tutorial name.
    return {};
}

}  // namespace

void Loco::SalesEvent(const std::string& name, const std::string& status) {
    EvBase("Sales", {{"name", name}, {"status", status}});
}

void Loco::OffersEvent(const std::string& name, const std::string& status) {
    EvBase("Offers", {{"name", name}, {"status", status}});
}

void Loco::TutorialEvent(int stepNum, const std::string& stepName, TutorialEventType type) {
    auto& reported = Running().Saved.TutorialLocoKeys;
    // The step name alone decides. The same name with another number or type counts as reported
    // and is not sent again.
    if (std::ranges::count(reported.Value(), stepName) > 0) return;
    EvBase(
        "Tutorial",
        {{"tutorial name", TutorialText(type)}, {"step num", to_string(stepNum)}, {"step name", stepName}});
    reported.Edit().push_back(stepName);
    // Saved at once, so that a crash before the next save pass does not make the step go out a
    // second time.
    reported.ForceSetSave();
}

void Loco::Boosters(BoosterEventType eventType, const std::string& details, const std::string& name,
                    BoosterType boosterType, int count) {
    EvBase("Boosters", {{"type", FlowText(eventType == BoosterEventType::income)},
                        {"detail 1", details},
                        {"name", name},
                        {"booster name", std::string(NameOf(boosterType))},
                        {"boosters", to_string(count)}});
}

void Loco::CrystalsEvent(PrestigeEventType type, const std::string& name, const std::string& detail1,
                         const std::string& detail2, std::int64_t crystals) {
    // The keys here and in PrestigeEvent are "detail1" and "detail2" without a space, while
    // Boosters, Purchase and Income write "detail 1". The service sees them as different
    // parameters, so keep each as it is.
    EventParameters parameters;
    parameters["type"] = FlowText(type == PrestigeEventType::Income);
    AddUnlessEmpty(parameters, "name", name);
    parameters["detail1"] = detail1;
    AddUnlessEmpty(parameters, "detail2", detail2);
    parameters["crystals"] = to_string(crystals);
    EvBase("Crystals", std::move(parameters));
}

void Loco::PrestigeEvent(PrestigeEventType type, const std::string& name, const std::string& detail1,
                         const std::string& detail2, double prestigeCount) {
    EventParameters parameters{
        {"type", FlowText(type == PrestigeEventType::Income)}, {"name", name}, {"detail1", detail1}};
    AddUnlessEmpty(parameters, "detail2", detail2);
    parameters["prestige"] = TwoDecimals(prestigeCount);
    EvBase("Prestige", std::move(parameters));
}

// Sends the whole points and keeps the fraction for next time. With 7.8 saved it reports "7.00"
// and leaves 0.8; if 0.9 more is earned, 1.7 gives "1.00" and leaves 0.7. A value of exactly 1
// still waits. SessionLedger calls this when it reports a session.
void Loco::PrestigeIncome() {
    auto& unreported = Running().Saved.IntervalPrestigePoints;
    if (unreported.Value() <= 1) return;
    const double whole = std::trunc(unreported.Value());
    PrestigeEvent(PrestigeEventType::Income, "farm", "farm", "", whole);
    // Subtracts what was sent instead of storing zero, which would lose the fraction. The save
    // follows at once, so that a crash does not report the same points again.
    unreported.Add(-whole);
    unreported.ForceSetSave();
}

void Loco::PlayEventEvents(const std::string& name, int sceneNum, const std::string& status,
                           unsigned replayNum) {
    EvBase("Events", {{"name", name},
                      {"scene num", to_string(sceneNum)},
                      {"status", status},
                      {"replay num", to_string(replayNum)}});
}

void Loco::ItemBuy(ItemInfoTypes type, int num, int level, const std::string& itId) {
    if (type == ItemInfoTypes::Shop) return;
    // The name is taken in English whatever language the player uses, so that one upgrade does not
    // appear under several names.
    EvBase("Items", {{"category", CategoryText(type)},
                     {"upgrade num", to_string(num)},
                     {"upgrade name", Running().GameData.Text(itId, /*english=*/true)},
                     {"upgrade level", to_string(level)}});
}

void Loco::Safe(float procent) {
    EvBase("Safe", {{"fullness", TwoDecimals(procent)}});
}

// Has its own lock, apart from that of AdsInter, so a failed interstitial does not silence a
// failed rewarded video. The "reward" key is missing when the type has no text.
void Loco::AdsReward(const std::string& status, AdRewardEventType type) {
    EventParameters parameters{{"type", "Rewarded Video"}, {"status", status}};
    AddUnlessEmpty(parameters, "reward", RewardText(type));
    AdEvent(std::move(parameters), _readyFailedRewardLock);
}

void Loco::AdsInter(const std::string& status) {
    AdEvent({{"type", "Interstitials Video"}, {"status", status}}, _readyFailedInterLock);
}

// Thins out repeated failures. In the run "ready failed", "ready failed", "ready", "ready failed"
// the second is dropped and the last is sent, because "ready" opens the lock again. Other statuses
// leave the lock alone. The lock is held in memory, so a new hub starts with it open.
void Loco::AdEvent(EventParameters parameters, bool& readyFailedLock) {
    // A copy, because the parameters are moved away in the same call that compares the status.
    const std::string status = parameters.At("status");
    // The left side is tested first, so the exchange sets the lock on a failure and not on other
    // statuses.
    if (status == "ready failed" && std::exchange(readyFailedLock, true)) return;
    if (status == "ready") readyFailedLock = false;
    // The player may never come back from an ad.
    EvBase("Advertisment", std::move(parameters), /*forceSend=*/status == "started");
}

void Loco::Purchase(LocoPurchaseType type, const std::string& name, double usd, bool crystals) {
    EventParameters parameters{{"detail 1", type == LocoPurchaseType::simple ? "simple" : "sales"},
                               {"name", name},
                               {"cash", TwoDecimals(usd)}};
    // The first match wins. A starter pack bought with crystals set and the X3 discount active is
    // marked "starterpack", and another purchase during that discount is marked "payers" even if
    // it is for crystals. If nothing matches, "detail 2" is absent.
    if (name == "starterpack") {
        parameters["detail 2"] = name;
    } else if (Running().Saved.DiscountStarterX3.Value().Type == DiscountType::X3) {
        parameters["detail 2"] = "payers";
    } else if (crystals) {
        parameters["detail 2"] = "crystals";
    }
    EvBase("Purchase", std::move(parameters));
}

void Loco::DevEvents(const std::string& name, const EventParameters& events) {
    Tag("Dev: " + name, events, /*forceSend=*/true);
}

// The percentage arrives as finished text and is a fraction of one: SessionLedger passes "0.250"
// for a quarter of the session's income.
void Loco::Income(const std::string& detail1, const std::string& name, const std::string& percentage,
                  const std::string& detail2) {
    EventParameters parameters{{"detail 1", detail1}, {"name", name}, {"percentage", percentage}};
    AddUnlessEmpty(parameters, "detail 2", detail2);
    EvBase("Income", std::move(parameters));
}

void Loco::SessionStart() {
    EvBase("Session start", {});
}

// The length is in minutes with two decimals, so a session of twelve and a half minutes comes as
// "12.50".
void Loco::SessionEnd(const std::string& length) {
    EventParameters parameters;
    parameters["length"] = length;
    EvBase("Session end", std::move(parameters));
}

void Loco::FirstOpen() {
    EvBase("First open", {});
}

}  // namespace vellmora
