/*
 * Turns attribution events into journal entries and merges the current session parameters into
 * each one. Forgetting the player erases the journal and saves a flag, which TrackEvent checks
 * before it writes.
 */
#include "local/analytics/LocalAttribution.h"

namespace vellmora {

namespace {

constexpr const char* Forgotten = "forgotten";

}  // namespace

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    if (IsForgotten()) return;
    JournalEntry entry{.Name = event.Token, .Parameters = JournalEntry::FieldsOf(event.CallbackParameters)};
    if (event.Revenue) {
        // Set after the callback parameters, so the revenue and currency replace any callback
        // parameter of the same name.
        entry.Parameters["revenue"] = event.Revenue->Amount;
        entry.Parameters["currency"] = event.Revenue->Currency;
    }
    for (const auto& [key, value] : _sessionParameters) entry.Session[key] = value;
    Events.Write(entry);
}

void LocalAttribution::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    _sessionParameters[key] = value;
}

void LocalAttribution::ForgetMe() {
    Events.Erase();
    _state.SetFlag(Forgotten, true);
    _state.Save();
}

bool LocalAttribution::IsForgotten() const {
    return _state.Has(Forgotten);
}

}  // namespace vellmora
