#pragma once

#include <map>
#include <memory>

#include "ads/offerwalls/Retry.h"
#include "core/data/OfferwallType.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class OfferwallPlacement;

/// The offerwall whose service keeps a balance for the player, which the game spends into crystals. Its
/// connection also starts the ad mediation. There is one per process, kept across scenes and wipes.
class BalanceOfferwall final : public SceneSingleton<BalanceOfferwall> {
public:
    static void ShowOfferwall(OfferwallType type);
    /// Collects what the player has earned while away.
    static void CheckReward();

private:
    void Start() override;
    void Update() override;

    void ListenToService();
    /// Creates those that are missing, and requests content for those without.
    void PreparePlacements();
    void ShowOfferwallInner(OfferwallType type);
    void Spend();

    std::map<OfferwallType, std::shared_ptr<OfferwallPlacement>> _placements;
    float _sinceCheck = 0;
    /// The amount being spent.
    int _currentReward = 0;
    Retry _connectRetry;
    Retry _balanceRetry;
    Retry _spendRetry;
    ConnectionCollector _connections;
};

}  // namespace vellmora
