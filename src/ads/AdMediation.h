#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The game's side of the ad-mediation service: its key, ad units and consent, and the bottom banner. There
/// is one per process, kept across scenes and wipes.
class AdMediation final : public SceneSingleton<AdMediation> {
public:
    /// The banner is on screen.
    static bool IsBannerUsed() { return Instance != nullptr && Instance->_isBannerUsed; }

    /// Until this has been answered, no ad loads or shows.
    void Init();
    bool IsInit() const { return _isInit; }
    /// After a wipe: the consent and the banner start over with the new save.
    void FollowNewSave();

    void ShowBanner();
    void DisableBanner();

    void LoadInter() const;
    void LoadReward() const;
    bool IsInterReady() const;
    bool IsRewardReady() const;
    void ShowInter() const;
    void ShowReward() const;

private:
    void Awake() override;
    void Start() override;

    void BindSave();
    void OnInitializedCallback();
    void ShowBannerAfterTutorial();
    Routine WaitForTutorial();
    void AllowBanner();
    void SetBannerUsed(bool used);

    bool _isInit = false;
    bool _waitInit = false;
    bool _canShowBanner = false;
    bool _bannerIsLoaded = false;
    bool _isBannerUsed = false;
    RoutineHandle _tutorialWait;
    ConnectionCollector _serviceConnections;
    ConnectionCollector _saveConnections;
};

}  // namespace vellmora
