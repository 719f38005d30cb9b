#pragma once

#include <string>

#include "platform/base/OrderedMap.h"

namespace vellmora {

using EventParameters = OrderedMap<std::string, std::string>;

/// Named events, queued until an upload, within sessions and under numbered custom dimensions.
class Analytics {
public:
    static constexpr int DimensionCount = 14;

    virtual ~Analytics() = default;

    virtual void SetLoggingEnabled(bool enabled) = 0;

    virtual void TagEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void Upload() = 0;
    virtual void OpenSession() = 0;
    virtual void CloseSession() = 0;

    virtual void SetCustomDimension(int index, const std::string& value) = 0;
    /// Empty until it is set.
    virtual std::string GetCustomDimension(int index) const = 0;

    /// While opted out the service takes no event. The choice is kept between runs.
    virtual void SetOptedOut(bool optedOut) = 0;
    /// Deletes the events that the service holds of this player.
    virtual void EraseData() = 0;
};

}  // namespace vellmora
