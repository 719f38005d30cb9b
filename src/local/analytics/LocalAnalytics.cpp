/*
 * Queues tagged events in memory and writes them to a journal on upload. Custom dimensions and the
 * opt-out flag live in a LocalState, and each event copies the dimensions as it is tagged. Events
 * not yet uploaded exist only in the queue.
 */
#include "local/analytics/LocalAnalytics.h"

#include "platform/base/Log.h"

namespace vellmora {

namespace {

constexpr const char* OptedOut = "opted out";

std::string DimensionKey(int index) {
    return "dimension " + std::to_string(index);
}

}  // namespace

void LocalAnalytics::TagEvent(const std::string& name, const EventParameters& parameters) {
    if (IsOptedOut()) return;
    if (_logging) Log::Trace("Analytics: " + name);
    JournalEntry entry{.Name = name, .Parameters = JournalEntry::FieldsOf(parameters)};
    for (int index = 0; index < DimensionCount; ++index) {
        // A dimension that was never set is left out of the entry, not written as an empty text.
        if (const auto value = _state.Find(DimensionKey(index))) entry.Session[DimensionKey(index)] = *value;
    }
    _queue.push_back(std::move(entry));
}

void LocalAnalytics::Upload() {
    for (const auto& entry : _queue) Events.Write(entry);
    _queue.clear();
    // Setting a dimension changes only memory; it reaches the disk here or with the next opt-out
    // change or erasure.
    _state.Save();
}

void LocalAnalytics::SetCustomDimension(int index, const std::string& value) {
    _state.Set(DimensionKey(index), value);
}

std::string LocalAnalytics::GetCustomDimension(int index) const {
    return _state.Find(DimensionKey(index)).value_or("");
}

void LocalAnalytics::SetOptedOut(bool optedOut) {
    // Drops events tagged before the opt-out, which a later Upload would otherwise still write.
    if (optedOut) _queue.clear();
    _state.SetFlag(OptedOut, optedOut);
    _state.Save();
}

void LocalAnalytics::EraseData() {
    _queue.clear();
    Events.Erase();
    // Only the dimensions go. The opt-out flag stays, so erasing data does not turn tagging back
    // on.
    for (int index = 0; index < DimensionCount; ++index) _state.Remove(DimensionKey(index));
    _state.Save();
}

bool LocalAnalytics::IsOptedOut() const {
    return _state.Has(OptedOut);
}

}  // namespace vellmora
