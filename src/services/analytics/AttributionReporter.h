#pragma once

#include <string>

#include "core/reactive/ConnectionCollector.h"
#include "platform/online/Attribution.h"

namespace vellmora {

class Data;

/// Tells the attribution service of the milestones that show early what a new player is worth. A milestone is
/// named by its key in the setting `AttributionTokens`.
class AttributionReporter {
public:
    /// Replaces the session parameters and starts watching the levels and the count of ads.
    explicit AttributionReporter(Data& data);

    /// A milestone without a token is not reported.
    static void Track(const std::string& milestone, AttributionEvent event = {});

private:
    void ReplaceSessionParameters() const;
    void OnBuildingChanged(int number, const std::string& key, int old, int level) const;
    void WatchLevels(const std::string& key, const std::string& milestonePrefix, std::vector<int> levels);
    void TrackAfter(double minutesSinceInstall, const std::string& milestone) const;

    Data& _data;
    ConnectionCollector _connections;
};

}  // namespace vellmora
