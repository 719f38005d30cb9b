#pragma once

#include <map>

#include "local/Journal.h"
#include "local/LocalState.h"
#include "platform/online/Attribution.h"

namespace vellmora {

/// Writes each event to the journal under its token.
class LocalAttribution final : public Attribution {
public:
    Journal Events{"attribution"};
    /// No campaign brings a player to a desktop.
    std::optional<AttributionData> Origin;

    void TrackEvent(const AttributionEvent& event) override;
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void RemoveSessionCallbackParameter(const std::string& key) override { _sessionParameters.erase(key); }
    std::optional<AttributionData> GetAttribution() const override { return Origin; }
    void ForgetMe() override;

    bool IsForgotten() const;

private:
    LocalState _state{"attribution"};
    std::map<std::string, std::string> _sessionParameters;
};

}  // namespace vellmora
