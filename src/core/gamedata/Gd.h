#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/gamedata/BaseModInfo.h"
#include "core/gamedata/BasicGameData.h"
#include "core/gamedata/BoostersInfo.h"
#include "core/gamedata/CompositeFormat.h"
#include "core/gamedata/Enums.h"
#include "core/gamedata/EventsBindInfo.h"
#include "core/gamedata/ItemInfo.h"
#include "core/gamedata/PurchaseInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/ProcessStatic.h"
#include "services/version/SupportedAppVersionData.h"

namespace vellmora {

struct LocalItem {
    std::optional<std::string> Ru;
    std::optional<std::string> En;
};

struct AchieveInfo {
    AchievementType Id = AchievementType::gold_100k;
    std::string IconId;
    /// The achievement's id at the games service.
    std::string gpId;
};

/// The game data: every balance value, timer, product and text. Read once per run and never changed.
class Gd {
public:
    /// Seconds between two ticks of the scene root's tick stream.
    static constexpr float timerTick = 0.3f;
    static constexpr float hourToTick = 3600.0f;

    /// The replacement that remote configuration delivered, if any. Lasts for the process.
    static inline ProcessStatic<std::shared_ptr<const Gd>> RemoteGd;
    /// Whether texts are in English rather than Russian.
    static inline bool isEn = true;

    /// Chooses the language, takes the run's game data and lifts the start-up curtain.
    static std::shared_ptr<const Gd> Load();
    /// RemoteGd, or else the built-in document read afresh.
    static std::shared_ptr<const Gd> GetGD();
    /// The built-in document read afresh, which is played with every save.
    static std::shared_ptr<const Gd> Shipped();

    /// The running game's text for `key` in the player's language; see Text.
    template <class... Args>
    static std::string Localize(std::string_view key, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return LocalizeWith(key, list);
    }

    /// The text for `key`, formatted when there are arguments. Gives the key itself when the text is missing
    /// or does not fit them.
    std::string Text(std::string_view key, bool english, std::span<const FormatArg> args = {}) const;

    /// The first product with this id, or null.
    const PurchaseInfo* FindPurchase(std::string_view id) const;
    /// The first product of this category with this id, or null.
    const PurchaseInfo* FindPurchase(PurchaseCategory category, std::string_view id) const;
    /// The products of this category, in the document's order.
    std::vector<const PurchaseInfo*> PurchasesOf(PurchaseCategory category) const;
    /// How many base rewards the largest cash product pays.
    double LargestCashAmount() const;
    /// The record that buys this level of a prestige track, or null.
    const BaseModInfo* FindPrestigeLevel(PrestigeItemType track, int level) const;

    OrderedMap<ItemInfoTypes, std::vector<ItemInfo>> Items;
    std::map<std::string, LocalItem, std::less<>> LocalItems;
    OrderedMap<AchievementType, AchieveInfo> AchieveInfos;
    std::vector<PurchaseInfo> Purchases;
    FreeBoostInfo FreeBoosterInfo;
    OrderedMap<PrestigeItemType, std::vector<BaseModInfo>> PrestigeItems;
    vellmora::EventsBindInfo EventsBindInfo;
    OrderedMap<DiscountType, DiscountGDInfo> DiscountInfo;
    OrderedMap<ItemInfoTypes, vellmora::NonConsumableInfo> NonConsumableInfo;
    vellmora::DoubleProfitData DoubleProfitData;
    vellmora::UpgradeEntityData UpgradeEntityData;
    vellmora::NotificationData NotificationData;
    BasicGameData BasicData;
    vellmora::SupportedAppVersionData SupportedAppVersionData;
    vellmora::BasicAdsInfo BasicAdsInfo;
    OrderedMap<BoosterType, BasicBoostersInfo> BasicBoosterInfo;

private:
    static std::string LocalizeWith(std::string_view key, std::span<const FormatArg> args);
};

}  // namespace vellmora
