/*
 * Splits play into sessions by the time since the last saved stamp. The number, the stamp and the
 * active time are all in the save, so a session can go on after a restart. Resume decides whether
 * a new session begins, and Pause adds the stretch just played. When a new one begins, the
 * previous one's income and length go out through the hub before its counters are cleared.
 */
#include "services/analytics/SessionLedger.h"

#include <fmt/core.h>

#include "core/data/Data.h"
#include "platform/device/Clock.h"
#include "platform/device/Devices.h"
#include "platform/online/Online.h"
#include "services/analytics/Loco.h"

namespace vellmora {

namespace {

// The limit itself still belongs to the session: a return after exactly five minutes continues it.
constexpr double LongestPauseMinutes = 5;
/// A session no longer than this is not reported, and its income carries over.
constexpr float ShortestSessionMinutes = 0.01f;
// A source must pass both limits. An income of 40 out of 100000 is above 1, but its share of
// 0.0004 is too small.
constexpr double SmallestReportedRevenue = 1;
constexpr double SmallestReportedShare = 0.001;

std::string ReportedName(const std::string& source) {
    if (source == "briefcase_forcrystals") return "Cash case";
    if (source == "handcart_forcrystals") return "Cash pushcart";
    if (source == "pallet_forcrystals") return "Cash cargo";
    return source;
}

/// How many permanent boosts stand behind the source; empty for a source of another kind.
std::string BoostCountText(const Data& data, const std::string& source) {
    if (source == "do_mall") return std::to_string(data.NonConsumableInShop[ItemInfoTypes::Pu]);
    if (source == "do_press") return std::to_string(data.NonConsumableInShop[ItemInfoTypes::Bu]);
    return {};
}

// T is taken from the saved value, so a call may pass {} for the default, as BeginSession does for
// the time span.
template <class T>
void Store(DbValue<T>& saved, T value) {
    saved.SetValue(value);
    saved.ForceSetSave();
}

}  // namespace

SessionLedger::SessionLedger(Loco& hub, Data& data)
    : sessionId(data.Db(), "ints", "sessionId"),
      _hub(hub),
      _data(data),
      _timeStamp(data.Db(), "date", "loco_stamp"),
      _timeSpan(data.Db(), "span", "loco_span") {}

void SessionLedger::Resume() {
    const DateTime now = Device().Clock.Now();
    if ((now - _timeStamp.Value()).TotalMinutes() > LongestPauseMinutes) BeginSession();
    Store(_timeStamp, now);
    _active = true;
}

void SessionLedger::Pause() {
    // A second pause in a row does nothing, so when Quit follows Pause the stretch is not added
    // twice.
    if (!std::exchange(_active, false)) return;
    const DateTime now = Device().Clock.Now();
    // With 3 minutes saved and a resume at 12:00, a pause at 12:04 stores 7. The stamp then moves
    // to 12:04, from where the next Resume measures the gap.
    Store(_timeSpan, _timeSpan.Value() + (now - _timeStamp.Value()));
    Store(_timeStamp, now);
}

void SessionLedger::Quit() {
    Pause();
    sessionId.ForceSetSave();
}

void SessionLedger::BeginSession() {
    sessionId.Add(1);
    sessionId.ForceSetSave();
    // Judged after the increase, so the first session has number 1 and there is no earlier one to
    // report.
    const bool first = sessionId.Value() == 1;
    if (!first && _timeSpan.Value().TotalMinutes() > ShortestSessionMinutes) ReportSession();
    Online<Analytics>().OpenSession();
    if (first) _hub.FirstOpen();
    _hub.SessionStart();
    // Cleared last, since ReportSession still needs the old length.
    Store(_timeSpan, {});
}

void SessionLedger::ReportSession() {
    // The test also keeps ReportIncome from dividing by zero. The total is reset only after it,
    // because the shares are computed from it.
    if (_data.sessionTotalReceive.Value() > 0) ReportIncome();
    _hub.PrestigeIncome();
    // Written with the report, so that a crash before the next save pass does not report these sums again.
    Store(_data.sessionTotalReceive, 0.0);
    _hub.SessionEnd(fmt::format("{:.2f}", _timeSpan.Value().TotalMinutes()));
    Online<Analytics>().CloseSession();
}

void SessionLedger::ReportIncome() {
    for (const auto& [source, group] : _hub.sessionRevenueTypes) {
        auto& revenue = _data.SessionRevenue.at(source);
        const double share = revenue.Value() / _data.sessionTotalReceive.Value();
        if (revenue.Value() > SmallestReportedRevenue && share >= SmallestReportedShare) {
            _hub.Income(group, ReportedName(source), fmt::format("{:.3f}", share),
                        BoostCountText(_data, source));
        }
        // Sources below the limits are reset as well, so their income is not carried over and the
        // reported shares may add up to less than one.
        Store(revenue, 0.0);
    }
}

}  // namespace vellmora
