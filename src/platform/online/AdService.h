#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/ListenerList.h"

namespace vellmora {

enum class AdFormat { Interstitial, Rewarded };

/// Every ad that is asked to show ends with `Hidden` or `DisplayFailed`.
struct FullScreenAdEvents {
    ListenerList<> Loaded;
    ListenerList<> LoadFailed;
    ListenerList<> Displayed;
    ListenerList<> DisplayFailed;
    ListenerList<> Clicked;
    ListenerList<> Hidden;
};

/// The ad-mediation service: a banner and two kinds of full-screen ad, each by its ad unit. What the ads earn
/// is told through `AdRevenueFeed`.
class AdService {
public:
    /// On a screen 1080 units wide.
    static constexpr float BannerHeight = 150;

    virtual ~AdService() = default;

    ListenerList<> Initialized;
    ListenerList<> BannerLoaded;
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    /// With the service's own amount. It may come shortly after `Rewarded.Hidden`.
    ListenerList<int> RewardEarned;

    struct Setup {
        std::string Key;
        bool VerboseLogging = false;
        bool AgeRestricted = false;
    };
    virtual void Initialize(const Setup& setup) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserConsent(bool consents) = 0;
    virtual void RegisterTestDevices(const std::vector<std::string>& advertisingIds) = 0;

    /// At the bottom centre, hidden until it is shown.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackground(Color color) = 0;
    virtual void SetBannerShown(bool shown) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// The app loses its focus while the ad is on screen.
    virtual void Show(AdFormat format, const std::string& unit) = 0;
};

}  // namespace vellmora
