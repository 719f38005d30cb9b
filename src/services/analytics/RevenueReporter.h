#pragma once

#include <optional>

#include "core/reactive/ConnectionCollector.h"
#include "platform/online/AdRevenueFeed.h"

namespace vellmora {

/// Tells the app suite what ads and purchases earn. Its subscriptions end with it, so after a progress wipe
/// an ad is still reported once.
class RevenueReporter {
public:
    RevenueReporter();

    static void ReportPurchase(double dollars);

    /// A banner is reported at once. Of full-screen ads the latest is kept for this call.
    void SendLastAdRevenue();

private:
    std::optional<AdRevenueInfo> _adRevenueInfo;
    ConnectionCollector _connections;
};

}  // namespace vellmora
