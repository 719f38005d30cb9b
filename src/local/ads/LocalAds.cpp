/*
 * Acts as an ad network whose ads are the house ads. Load remembers one unit per format, IsReady
 * checks it, and Show uses it up and opens a sheet or reports a failure. Outcomes are sent from
 * actions posted through Later, not from inside the call that asked for them. Showing an ad also
 * reports a nominal revenue.
 */
#include "local/ads/LocalAds.h"

#include "local/ads/HouseAds.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

namespace {

constexpr const char* NetworkName = "house";
// Nominal, so that the revenue reports have something to carry.
constexpr double BannerDollars = 0.0002;
constexpr double InterstitialDollars = 0.005;
constexpr double VideoDollars = 0.01;

}  // namespace

void LocalAds::Initialize(const Setup& /*setup*/) {
    Later([this] {
        _initialized = true;
        Initialized.Invoke();
    });
}

void LocalAds::CreateBanner(const std::string& unit) {
    _bannerUnit = unit;
    // The banner is built once and starts hidden. Calling again while it exists only changes the
    // unit named in revenue reports and announces the loading again.
    if (!_banner) {
        _banner = Weak(&AddHouseBanner());
        _banner->SetActive(false);
    }
    Later([this] { BannerLoaded.Invoke(); });
}

void LocalAds::SetBannerShown(bool shown) {
    // Asking for the state it already has does nothing, so revenue is reported once per
    // appearance.
    if (!_banner || _banner->IsActive() == shown) return;
    _banner->SetActive(shown);
    if (shown) Later([this] { _revenue.Banner.Invoke({NetworkName, _bannerUnit, "BANNER", BannerDollars}); });
}

void LocalAds::Load(AdFormat format, const std::string& unit) {
    Later([this, format, unit] {
        // Checked when the posted action runs, so NoFill and the network count as they are then. A
        // failed load leaves an ad loaded earlier in place.
        if (NoFill || !Device().Network.IsReachable()) return EventsOf(format).LoadFailed.Invoke();
        // One slot per format: loading a second unit replaces the first, which is then no longer
        // ready.
        _loaded[format] = unit;
        EventsOf(format).Loaded.Invoke();
    });
}

bool LocalAds::IsReady(AdFormat format, const std::string& unit) const {
    const auto found = _loaded.find(format);
    return !NoFill && found != _loaded.end() && found->second == unit;
}

void LocalAds::Show(AdFormat format, const std::string& unit) {
    // Has to be read before the erase, after which nothing would be ready. The slot is emptied in
    // any case, even when another unit of the format was asked for.
    const bool displays = IsReady(format, unit) && !FailsToDisplay;
    _loaded.erase(format);
    Later([this, format, unit, displays] {
        if (displays) {
            Display(format, unit);
        } else {
            EventsOf(format).DisplayFailed.Invoke();
        }
    });
}

void LocalAds::Display(AdFormat format, const std::string& unit) {
    FullScreenAdEvents& events = EventsOf(format);
    // Both callbacks use this object's events by reference, so WhileAlive ties them to its
    // lifetime; a sheet may stay open for longer.
    const HouseAd ad{.Poster = _shownCount++,
                     .OnClicked = WhileAlive([&events] { events.Clicked.Invoke(); }),
                     .OnClosed = WhileAlive([&events] { events.Hidden.Invoke(); })};
    if (format == AdFormat::Rewarded) {
        OpenVideoSheet(ad, WhileAlive([this] { RewardEarned.Invoke(1); }));
        _revenue.Rewarded.Invoke({NetworkName, unit, "REWARDED", VideoDollars});
    } else {
        OpenInterstitialSheet(ad);
        _revenue.Interstitial.Invoke({NetworkName, unit, "INTER", InterstitialDollars});
    }
    events.Displayed.Invoke();
}

void LocalAds::Later(Action action) {
    Engine::Current().Post(WhileAlive(std::move(action)));
}

}  // namespace vellmora
