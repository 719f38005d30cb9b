#pragma once

#include <string>

#include "platform/base/ListenerList.h"

namespace vellmora {

/// What one ad earned.
struct AdRevenueInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    /// In US dollars.
    double Revenue = 0;
};

/// The revenue events of the ad-mediation service, which fires them. They are a kind of their own so that the
/// analytics hub needs nothing else of the ads.
struct AdRevenueFeed {
    ListenerList<const AdRevenueInfo&> Banner;
    ListenerList<const AdRevenueInfo&> Interstitial;
    ListenerList<const AdRevenueInfo&> Rewarded;
};

}  // namespace vellmora
