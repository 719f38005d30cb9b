#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdRewardEventType.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/online/Analytics.h"

namespace vellmora {

class Data;
class Gd;
class SocialLoginController;
enum class BoosterType;
enum class ItemInfoTypes;

enum class BoosterEventType { income, decome };
enum class PrestigeEventType { Income, Decome };
enum class TutorialEventType { Start, Prestige, StartNew };
enum class LocoPurchaseType { simple, sales };

/// The analytics hub: every part of the game reports through it. Where a text is optional, empty means none.
class Loco {
public:
    /// While set, every change of a building's level refreshes its custom dimension.
    bool BuildingsLogging = true;
    /// The group of each income source, in the order in which they are reported.
    OrderedMap<std::string, std::string> sessionRevenueTypes;

    /// Reads nothing of the locator, which is not yet current.
    Loco();
    ~Loco();

    /// Once the saved data is loaded, and before anything is reported. Starts or continues the session.
    void Init();
    /// The same on these, in place of the locator's. They must outlive every later call.
    void Init(Data& data, const Gd& gd, const SocialLoginController& socialLogin);

    void SalesEvent(const std::string& name, const std::string& status);
    void OffersEvent(const std::string& name, const std::string& status);
    /// At most once per step name in the life of the save.
    void TutorialEvent(int stepNum, const std::string& stepName, TutorialEventType type);
    void Boosters(BoosterEventType eventType, const std::string& details, const std::string& name,
                  BoosterType boosterType, int count);
    void CrystalsEvent(PrestigeEventType type, const std::string& name, const std::string& detail1,
                       const std::string& detail2, std::int64_t crystals);
    void PrestigeEvent(PrestigeEventType type, const std::string& name, const std::string& detail1,
                       const std::string& detail2, double prestigeCount);
    void PlayEventEvents(const std::string& name, int sceneNum, const std::string& status,
                         unsigned replayNum);
    void ItemBuy(ItemInfoTypes type, int num, int level, const std::string& itId);
    void Safe(float procent);
    /// Of the two ad events, each sends "ready failed" once until the next "ready".
    void AdsReward(const std::string& status, AdRewardEventType type);
    void AdsInter(const std::string& status);
    void Purchase(LocoPurchaseType type, const std::string& name, double usd, bool crystals);
    /// Without the common parameters, and uploaded at once.
    void DevEvents(const std::string& name, const EventParameters& events = {});

    /// Uploads when an event is pending.
    void Send();
    void SetDimension(int n, const std::string& v);
    std::string GetDimension(int n) const;

    // Sessions and income.
    void AppPause(bool isPause);
    void AppEnd();
    void SessionRevenue(const std::string& id, double value);
    void StoreSafeRevenue(double diff, bool boostSetted);
    /// Reports the whole prestige points earned since the last report.
    void PrestigeIncome();
    void Income(const std::string& detail1, const std::string& name, const std::string& percentage,
                const std::string& detail2);
    void SessionStart();
    void SessionEnd(const std::string& length);
    void FirstOpen();

    // Attribution and revenue.
    void AttributionTutorialCompleted();
    void AttributionRewardStarted();
    void AttributionInterStarted();
    void AttributionOfferwall(const std::string& source, int hard);
    void AttributionPurchase(double amount, const std::string& currency, const std::string& orderId,
                             const std::string& orderName);
    void AttributionPurchase(const std::string& id);
    void BackendRevenuePurchase(double revenue);
    /// Reports the revenue of the last interstitial or rewarded ad, once.
    void SendLastAdRevenueBackend();

private:
    struct Run;

    /// Throws before `Init`.
    Run& Running() const;
    void EvBase(const std::string& name, EventParameters parameters, bool forceSend = false);
    void Tag(const std::string& name, const EventParameters& parameters, bool forceSend);
    void AdEvent(EventParameters parameters, bool& readyFailedLock);
    void BindDimensions();
    void SetOriginDimensions();

    bool _readyFailedInterLock = false;
    bool _readyFailedRewardLock = false;
    bool _needSend = false;
    /// None before `Init`.
    std::unique_ptr<Run> _run;
    ConnectionCollector _connections;
};

}  // namespace vellmora
