#pragma once

#include <map>

#include "platform/base/Lifetime.h"
#include "platform/online/AdRevenueFeed.h"
#include "platform/online/AdService.h"

namespace vellmora {

class Object;

/// Shows house ads: "AdBanner", and the sheets "InterstitialSheet" and "VideoSheet". Like a real network, it
/// loads nothing without internet.
class LocalAds final : public AdService, public Mortal {
public:
    explicit LocalAds(AdRevenueFeed& revenue) : _revenue(revenue) {}

    /// While set, no full-screen ad is ready and every load fails.
    bool NoFill = false;
    /// While set, an ad that is asked to show is used up without appearing.
    bool FailsToDisplay = false;

    bool HasConsent() const { return _consent; }
    const std::vector<std::string>& TestDevices() const { return _testDevices; }

    void Initialize(const Setup& setup) override;
    bool IsInitialized() const override { return _initialized; }
    void SetUserConsent(bool consents) override { _consent = consents; }
    void RegisterTestDevices(const std::vector<std::string>& advertisingIds) override {
        _testDevices = advertisingIds;
    }

    void CreateBanner(const std::string& unit) override;
    /// The house banner has one size, and fills it.
    void SetBannerParameter(const std::string& /*key*/, const std::string& /*value*/) override {}
    void SetBannerBackground(Color /*color*/) override {}
    void SetBannerShown(bool shown) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

private:
    FullScreenAdEvents& EventsOf(AdFormat format) {
        return format == AdFormat::Rewarded ? Rewarded : Interstitial;
    }
    void Later(Action action);
    void Display(AdFormat format, const std::string& unit);

    AdRevenueFeed& _revenue;
    bool _initialized = false;
    bool _consent = false;
    std::vector<std::string> _testDevices;
    /// The unit of the ad that is loaded.
    std::map<AdFormat, std::string> _loaded;
    std::string _bannerUnit;
    Weak<Object> _banner;
    int _shownCount = 0;
};

}  // namespace vellmora
