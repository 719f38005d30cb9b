/*
 * Forwards what the game reports to the analytics, attribution and revenue services. Init builds
 * the Run, which holds the session ledger and the reporters, then fills the custom dimensions and
 * resumes the session; reports that need the Run throw before that. An ordinary event passes
 * through EvBase, which adds the common parameters, and Tag, which hands it over and marks an
 * upload as pending until Send. Income is not sent as it comes in: it is summed per source in the
 * saved data, and the session ledger turns the sums into events later.
 */
#include "services/analytics/Loco.h"

#include <fmt/core.h>

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/remote/RemoteConfigInstance.h"
#include "platform/base/Log.h"
#include "platform/online/Online.h"
#include "services/SocialLoginController.h"
#include "services/analytics/AnalyticsTexts.h"
#include "services/analytics/CustomDimension.h"
#include "services/analytics/LocoRun.h"

namespace vellmora {

// Inverts the lists below into a map from source to group. SessionLedger walks the map in this
// order and looks each source up in the saved SessionRevenue with at, so a source added here needs
// an entry there too.
Loco::Loco() {
    const auto add = [this](const char* group, std::initializer_list<const char*> sources) {
        for (const char* source : sources) sessionRevenueTypes[source] = group;
    };
    add("swipe", {"swipe x1", "swipe x2", "swipe x3", "swipe x5 hand", "swipe x5 booster",
                  "swipe x20 jackpot tutorial", "swipe x20 jackpot"});
    add("passive", {"passive simple", "passive by booster", "passive by jackpot"});
    add("safe", {"safe simple", "safe by booster", "safe adv x2 income"});
    add("adv", {"adv rewarded", "adv x2 valute", "adv x3 booster"});
    add("by crystals", {"briefcase_forcrystals", "handcart_forcrystals", "pallet_forcrystals"});
    add("boost profit", {"do_cell", "do_mall", "do_press"});
    add("double profit", {"double profit"});
}

Loco::~Loco() = default;

void Loco::Init() {
    Init(TheData(), TheGd(), Context::Current().SocialLogin);
}

// The order matters: the dimensions and the session both work on _run, so it is built first.
void Loco::Init(Data& data, const Gd& gd, const SocialLoginController& socialLogin) {
    Online<Analytics>().SetLoggingEnabled(true);
    _run = std::make_unique<Run>(*this, data, gd, socialLogin);
    BindDimensions();
    SetOriginDimensions();
    // Counts as a resume. After a long enough pause it reports the previous session and opens a
    // new one, which sends events, so the dimensions are set before it.
    AppPause(false);
}

Loco::Run& Loco::Running() const {
    if (!_run) throw std::logic_error("Something was reported before Loco::Init");
    return *_run;
}

void Loco::BindDimensions() {
    Data& data = _run->Saved;
    // LevelText gets the whole category rather than one building, so a change of one level
    // rebuilds the full text.
    const auto setBuildings = [this, &data] {
        SetDimension(CustomDimension::Buildings, LevelText(data, ItemInfoTypes::Bu));
    };
    for (auto& building : data.ItemLevels[ItemInfoTypes::Bu]) {
        _connections += building.ListenUpdates([this, setBuildings](int) {
            if (BuildingsLogging) setBuildings();
        });
    }
    // Sets the first value whatever BuildingsLogging says; the flag is tested in the listeners
    // alone.
    setBuildings();

    _connections += _run->Sessions.sessionId.Bind(
        [this](int number) { SetDimension(CustomDimension::SessionBucket, SessionBucketText(number)); });
    _connections += data.TotalDonate.Bind(
        [this](double dollars) { SetDimension(CustomDimension::PayerTier, PayerTierText(dollars)); });
    // Fills in the signed-out value just when the service holds none, so that a sign-in already
    // recorded there is not overwritten at the next start.
    if (GetDimension(CustomDimension::SignIn).empty()) {
        SetDimension(CustomDimension::SignIn, CustomDimension::SignedOut);
    }
    _connections += data.IsDeveloper.Bind(
        [this](bool developer) { SetDimension(CustomDimension::Developer, developer ? "1" : "0"); });
    // Booster has its own dimension, and a level of any other track goes to IncomeTrack. A new
    // PrestigeItemType would therefore overwrite the income level unless it gets a case here.
    _connections += data.PrestigeItemsLevel.Bind([this](PrestigeItemType track, int level) {
        const bool booster = track == PrestigeItemType::Booster;
        SetDimension(booster ? CustomDimension::BoosterTrack : CustomDimension::IncomeTrack,
                     std::to_string(level));
    });
}

// Two kinds of absence are told apart. Without attribution data both texts become "unknown", while
// data with an empty network or campaign gives "none" for that field. This runs once per Init, so
// the values are those known at that moment.
void Loco::SetOriginDimensions() {
    const auto origin =
        Online<Attribution>().GetAttribution().value_or(AttributionData{"unknown", "unknown"});
    SetDimension(CustomDimension::AttributionNetwork, origin.Network.empty() ? "none" : origin.Network);
    SetDimension(CustomDimension::AttributionCampaign, origin.Campaign.empty() ? "none" : origin.Campaign);
    SetDimension(CustomDimension::ExperimentName, RemoteConfigInstance::ExperimentNameInRC());
    SetDimension(CustomDimension::ExperimentGroup, RemoteConfigInstance::ExperimentGroupInRC());
    SetDimension(CustomDimension::ExperimentConfig, RemoteConfigInstance::ExperimentConfig());
}

void Loco::SetDimension(int n, const std::string& v) {
    Online<Analytics>().SetCustomDimension(n, v);
}

std::string Loco::GetDimension(int n) const {
    return Online<Analytics>().GetCustomDimension(n);
}

// Takes the parameters by value because it adds to them. The common keys are assigned last and
// replace a caller's parameter of the same name. "social id" is left out while the player has no
// id.
void Loco::EvBase(const std::string& name, EventParameters parameters, bool forceSend) {
    const Run& run = Running();
    parameters["session number"] = std::to_string(run.Sessions.sessionId.Value());
    for (const auto type : {ItemInfoTypes::Pu, ItemInfoTypes::Su, ItemInfoTypes::Bu}) {
        parameters[CategoryText(type)] = LevelText(run.Saved, type);
    }
    if (const auto& id = run.SocialLogin.FbId.Value(); !id.empty()) parameters["social id"] = id;
    Tag(name, parameters, forceSend);
}

// Needs no Run, so DevEvents, which calls it directly, also works before Init.
void Loco::Tag(const std::string& name, const EventParameters& parameters, bool forceSend) {
    Online<Analytics>().TagEvent(name, parameters);
    if (forceSend) Online<Analytics>().Upload();
    _needSend = true;
}

void Loco::Send() {
    // The exchange clears the mark before uploading, so a second Send with no event in between
    // does nothing.
    if (std::exchange(_needSend, false)) Online<Analytics>().Upload();
}

void Loco::AppPause(bool isPause) {
    // A pause or resume that comes before Init is dropped instead of throwing; Init resumes the
    // session itself.
    if (_run) isPause ? _run->Sessions.Pause() : _run->Sessions.Resume();
}

void Loco::AppEnd() {
    if (_run) _run->Sessions.Quit();
}

// Adds to the saved sum of the source. SessionLedger reads these sums when it reports the session
// and then sets them to zero.
void Loco::SessionRevenue(const std::string& id, double value) {
    auto& sources = Running().Saved.SessionRevenue;
    if (const auto source = sources.find(id); source != sources.end()) {
        source->second.Add(value);
    } else {
        // Every source of the economy is in the table, so this one was misspelt.
        Log::Defect("session revenue error " + id);
    }
}

void Loco::StoreSafeRevenue(double diff, bool boostSetted) {
    using enum SessionSafeRevenueType;
    // Only gains count: with a diff of 0 or -50 nothing is added, so the sum does not fall when
    // the safe is emptied.
    if (diff > 0) Running().Saved.SafeRevenue.at(boostSetted ? Booster : Simple).Add(diff);
}

void Loco::AttributionTutorialCompleted() {
    AttributionReporter::Track("TutorialCompleted");
}

void Loco::AttributionRewardStarted() {
    AttributionReporter::Track("RewardStarted");
}

void Loco::AttributionInterStarted() {
    AttributionReporter::Track("InterStarted");
}

void Loco::AttributionOfferwall(const std::string& source, int hard) {
    Log::Trace(fmt::format("source: {}, hard: {}", source, hard));
    AttributionReporter::Track("Offerwall",
                               {.CallbackParameters = {{"source", source}, {"hard", std::to_string(hard)}}});
}

void Loco::AttributionPurchase(double amount, const std::string& currency, const std::string& orderId,
                               const std::string& orderName) {
    // Tested before either milestone, so a developer's test purchases change neither the revenue
    // nor the count.
    if (Running().Saved.IsDeveloper.Value()) {
        Log::Trace("don't send purchase curr user is  developer");
        return;
    }
    Log::Trace(fmt::format("cbp_order_id: {}, cbp_order_name: {}", orderId, orderName));
    // One purchase gives two milestones, this one with the money and the order, the next as a bare
    // count. Each has its own token, so the settings can leave out one and keep the other.
    AttributionReporter::Track("PurchaseRevenue", {.Revenue = AttributionEvent::Money{amount, currency},
                                                   .CallbackParameters = {{"cbp_order_id", orderId},
                                                                          {"cbp_order_name", orderName}}});
    AttributionReporter::Track("PurchaseCount");
}

// The id itself serves as the milestone key, so a purchase is reported here when AttributionTokens
// has an entry under that id.
void Loco::AttributionPurchase(const std::string& id) {
    AttributionReporter::Track(id);
}

void Loco::BackendRevenuePurchase(double revenue) {
    RevenueReporter::ReportPurchase(revenue);
}

void Loco::SendLastAdRevenueBackend() {
    Running().Revenue.SendLastAdRevenue();
}

}  // namespace vellmora
