#pragma once

#include <functional>

#include "platform/base/DateTime.h"

namespace vellmora {

enum class NetworkTimeStatus { Error, SocketException, Success };

/// The time according to the servers of the setting `TimeServers`, so that timers need not trust the device.
class NTPUtilities {
public:
    /// Calls back once, with `DateTime::Min()` when there is no network time. Callers that ask while a query
    /// runs share its answer. The query outlives scenes: guard the callback with `WhileAlive`.
    static void GetNtpNow(std::function<void(DateTime)> callback);

    /// One query: asks the servers in order until one answers.
    static void GetNetworkTime(std::function<void(NetworkTimeStatus, DateTime)> answer);
};

}  // namespace vellmora
