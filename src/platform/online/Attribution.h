#pragma once

#include <optional>
#include <string>

#include "platform/base/OrderedMap.h"

namespace vellmora {

struct AttributionEvent {
    struct Money {
        double Amount = 0;
        std::string Currency;
    };

    std::string Token;
    std::optional<Money> Revenue;
    OrderedMap<std::string, std::string> CallbackParameters;
};

/// Where the player came from.
struct AttributionData {
    std::string Network;
    std::string Campaign;
};

/// Milestones, each known by a token, that tell what a campaign's players are worth.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;

    /// Session parameters go with every event.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveSessionCallbackParameter(const std::string& key) = 0;

    virtual std::optional<AttributionData> GetAttribution() const = 0;

    /// Deletes what the service holds of this device and takes nothing from it ever again.
    virtual void ForgetMe() = 0;
};

}  // namespace vellmora
