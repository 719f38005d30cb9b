/*
 * Wraps the ad service: passes on consent, starts the service with the device's key, loads and
 * shows interstitials and rewarded videos by ad unit, and decides when the bottom banner is
 * visible. The banner depends on facts that arrive in no fixed order: the service has loaded it,
 * the tutorial or the save has allowed it, and both game data and save permit it. ShowBanner tests
 * them together, so a source records its fact and calls it. Connections to the service are made
 * once in Awake, while those to the save are rebuilt by BindSave.
 */
#include "ads/AdMediation.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "economy/bars/ResizerFromBanner.h"
#include "flow/startup/BootstrapState.h"
#include "platform/device/Devices.h"
#include "platform/device/Settings.h"
#include "platform/engine/routines/Wait.h"
#include "platform/online/AdService.h"
#include "platform/online/Online.h"

namespace vellmora {

namespace {

constexpr Color BannerBackground = Color::Hex(0x000000);
constexpr double TutorialCheckSeconds = 0.5;

AdService& Service() {
    return Online<AdService>();
}

}  // namespace

void AdMediation::Awake() {
    // Consent starts out withheld; BindSave raises it once the save reports an accepted license.
    Service().SetUserConsent(false);
    _serviceConnections += ActionDisposable(Service().Initialized.Add([this] { OnInitializedCallback(); }));
    _serviceConnections += ActionDisposable(Service().BannerLoaded.Add([this] {
        _bannerIsLoaded = true;
        ShowBanner();
    }));
}

void AdMediation::Start() {
    BindSave();
    if (TheData().IsDeveloper.Value()) Service().RegisterTestDevices(Device().Settings.AdTestDevices);
}

void AdMediation::FollowNewSave() {
    // Dropping the permission first means that a BannerLoaded notice leaves the banner hidden
    // until the new save allows it.
    _canShowBanner = false;
    DisableBanner();
    BindSave();
    if (_isInit) ShowBannerAfterTutorial();
}

void AdMediation::BindSave() {
    _saveConnections.Dispose();
    _saveConnections += TheData().LicenseAccept.WhenOnce([](const bool& accepted) {
        Service().SetUserConsent(accepted);
        return accepted;
    });
    _saveConnections += TheData().AdsAvailable.ListenUpdates([this](const bool& available) {
        if (available) {
            AllowBanner();
        } else {
            DisableBanner();
        }
    });
}

void AdMediation::Init() {
    // A second call while the service is still starting does nothing. If the service is already
    // up, its Initialized event may have passed, so the callback is run directly.
    if (_waitInit) return;
    if (Service().IsInitialized()) return OnInitializedCallback();
    _waitInit = true;
    Service().Initialize({.Key = Device().Settings.AdSdkKey, .VerboseLogging = true, .AgeRestricted = false});
}

void AdMediation::OnInitializedCallback() {
    _isInit = true;
    _waitInit = false;
    Service().CreateBanner(Device().Settings.BannerAdUnit);
    Service().SetBannerParameter("adaptive_banner", "true");
    ShowBannerAfterTutorial();
}

void AdMediation::ShowBannerAfterTutorial() {
    // Ends a wait begun for an earlier save, so that two waits do not run side by side.
    _tutorialWait.Stop();
    if (TheData().TutorialComplited.Value()) {
        AllowBanner();
    } else {
        _tutorialWait = StartRoutine(WaitForTutorial());
    }
}

Routine AdMediation::WaitForTutorial() {
    co_await WaitWhile([] { return TheFsm().CurrentState->Is<BootstrapState>(); });
    // The flag is first read half a second after the bootstrap state has ended, then twice a
    // second until it clears.
    do {
        co_await WaitSeconds(TutorialCheckSeconds);
    } while (*BootstrapState::TutorialIsRunning);
    AllowBanner();
}

void AdMediation::AllowBanner() {
    _canShowBanner = true;
    ShowBanner();
}

void AdMediation::ShowBanner() {
    if (!_canShowBanner || !_bannerIsLoaded) return;
    if (TheGd().BasicAdsInfo.BannerAvailable && TheData().AdsAvailable.Value()) SetBannerUsed(true);
}

void AdMediation::DisableBanner() {
    SetBannerUsed(false);
}

void AdMediation::SetBannerUsed(bool used) {
    _isBannerUsed = used;
    Service().SetBannerBackground(BannerBackground);
    Service().SetBannerShown(used);
    ResizerFromBanner::Resize(used);
}

void AdMediation::LoadInter() const {
    if (_isInit) Service().Load(AdFormat::Interstitial, Device().Settings.InterstitialAdUnit);
}

void AdMediation::LoadReward() const {
    if (_isInit) Service().Load(AdFormat::Rewarded, Device().Settings.RewardedAdUnit);
}

bool AdMediation::IsInterReady() const {
    return _isInit && Service().IsReady(AdFormat::Interstitial, Device().Settings.InterstitialAdUnit);
}

bool AdMediation::IsRewardReady() const {
    return _isInit && Service().IsReady(AdFormat::Rewarded, Device().Settings.RewardedAdUnit);
}

void AdMediation::ShowInter() const {
    Service().Show(AdFormat::Interstitial, Device().Settings.InterstitialAdUnit);
}

void AdMediation::ShowReward() const {
    Service().Show(AdFormat::Rewarded, Device().Settings.RewardedAdUnit);
}

}  // namespace vellmora
