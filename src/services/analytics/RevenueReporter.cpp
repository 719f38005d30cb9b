/*
 * Passes on to the app suite what ads and purchases earn. Banner income goes from the feed
 * straight to ReportAd, while interstitial and rewarded ads share one slot, where a newer ad
 * replaces an unsent one until SendLastAdRevenue takes it out. Purchases use no state and can be
 * reported without an instance.
 */
#include "services/analytics/RevenueReporter.h"

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

constexpr const char* Currency = "USD";

// The event carries the revenue as a number. The trace prints seven decimals because one view may
// earn far less than a cent: 0.00012 would show as 0.00 with two.
void ReportAd(const AdRevenueInfo& ad) {
    const std::string& platform = Device().Settings.AdPlatformName;
    Log::Trace(
        fmt::format("App suite: RevenueAdv, ad_platform: {}, ad_source: {}, ad_unit_name: {}, ad_format: {}, "
                    "value: {:.7f}, currency: {}",
                    platform, ad.NetworkName, ad.AdUnitIdentifier, ad.AdFormat, ad.Revenue, Currency));
    Online<AppSuite>().LogEvent("RevenueAdv", {{"ad_platform", platform},
                                               {"ad_source", ad.NetworkName},
                                               {"ad_unit_name", ad.AdUnitIdentifier},
                                               {"ad_format", ad.AdFormat},
                                               {"value", ad.Revenue},
                                               {"currency", Currency}});
}

}  // namespace

RevenueReporter::RevenueReporter() {
    auto& feed = Online<AdRevenueFeed>();
    // The feed keeps this pointer, so the reporter must stay at its address while subscribed; Run
    // holds it in place.
    const auto keep = [this](const AdRevenueInfo& ad) { _adRevenueInfo = ad; };
    _connections += ActionDisposable(feed.Banner.Add(ReportAd));
    _connections += ActionDisposable(feed.Interstitial.Add(keep));
    _connections += ActionDisposable(feed.Rewarded.Add(keep));
}

void RevenueReporter::ReportPurchase(double dollars) {
    Log::Trace(fmt::format("App suite: RevenuePurchase, value: {:.7f}, currency: {}", dollars, Currency));
    Online<AppSuite>().LogEvent("RevenuePurchase", {{"value", dollars}, {"currency", Currency}});
}

void RevenueReporter::SendLastAdRevenue() {
    // Empties the slot before reporting, so a further call without a new ad sends nothing.
    if (const auto ad = std::exchange(_adRevenueInfo, std::nullopt)) ReportAd(*ad);
}

}  // namespace vellmora
