#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiscountInfo.h"
#include "core/data/MenuItemLevel.h"
#include "core/data/OfferwallAnalyticInfo.h"
#include "core/data/OfferwallType.h"
#include "core/data/PrestigeInfo.h"
#include "core/data/SessionSafeRevenueType.h"
#include "core/data/TutorialSteps.h"
#include "core/gamedata/Enums.h"
#include "core/reactive/Cell.h"
#include "core/reactive/RxBool.h"
#include "core/store/DbDictionary.h"
#include "core/store/DbValue.h"
#include "core/store/Flags.h"
#include "platform/base/ProcessStatic.h"

namespace vellmora {

class AchievementController;
class Gd;

/// The player's whole saved state, and the values that the game derives from it. The collections and keys
/// below are the format of the save: changing one loses that value for every player.
class Data {
    // Ahead of the values, which are made from them.
    const Gd& _gd;
    SaveGroup _save;

public:
    /// Carries developer mode across a progress wipe.
    static inline ProcessStatic<bool> IsDeveloperDefault{false};

    /// Where the save lies.
    static std::string Path();

    /// Throws `SaveDamaged`; the game goes through `OpenSave`. The game data must outlive this.
    Data(const Gd& gd, std::shared_ptr<Database> db, DateTime now);
    ~Data();

    /// Once per run, when every controller exists.
    void Init();
    /// The part of `Init` that needs no controller: reward amounts, revenue buckets, prestige factors,
    /// boosts.
    void InitValues(const std::vector<std::string>& revenueSources);

    const std::shared_ptr<Database>& Db() const { return _save.Db(); }
    /// The save pass: writes every value that has changed.
    void SaveAll() { _save.SaveAll(); }

    /// Throws when the game data has no such item.
    MenuItemLevel& Level(ItemInfoTypes type, int index);
    /// The permanent boosts of the category as `Init` leaves them, with its one-time purchase counted.
    int CheckedNonConsumable(ItemInfoTypes type) const;

    /// Grants the first crystals, once per save.
    void AddFristCrystals();
    /// Empties the safe into the money. A multiplier below 1 counts as 1.
    void GrabPassive(double multiplier);
    /// Moves what one of the safe's buckets holds into a revenue source.
    void SaveRevenue(SessionSafeRevenueType revenueType, const std::string& sessionRevenue);
    /// Starts a progress wipe.
    void Drop();
    /// What a wipe leaves in the save, since it is owed beyond the player's progress: the notes of orders
    /// that the store may still hold unfinished, which would otherwise be delivered again to the new game.
    static const std::vector<DocumentAddress>& KeptByAWipe();
    /// Erases the save but for what a wipe keeps, and closes it: see `Database::Wipe`.
    bool Wipe(bool forgetThePlayer) { return Db()->Wipe(forgetThePlayer, KeptByAWipe()); }

    // Money and crystals

    DbValue<double> Money{_save, "doubles", "money"};
    DbValue<double> TotalReceivedMoney{_save, "doubles", "totalReceived"};
    DbValue<std::int64_t> Crystals{_save, "ints", "Crystals"};
    DbValue<bool> StartCrystalsGive{_save, "bools", "StartFreeBoosterGive"};
    DbValue<int> GoldenBilletCount{_save, "ints", "goldenBilletCount"};

    /// Per second, after and before multipliers.
    Cell<double> PassiveRevenue;
    Cell<double> PassiveRevenueRaw;
    /// What one swiped banknote is worth.
    Cell<double> BilletAmmount;
    /// The current banknote: three per building, one per level.
    Cell<int> BilletIndex;
    /// The index of the highest building bought.
    Cell<int> MaxBuLearned;
    /// The swipe multiplier.
    Cell<int> Multiplier{1};
    /// What cash products, offers and videos are measured in, and the most that any of them pays.
    Cell<double> BaseReward;
    Cell<double> MaxReward;
    /// Money received since the top bar last showed it.
    double ReceivedInSecond = 0;

    // Upgrades

    /// By category and by index in the game data's list.
    std::map<ItemInfoTypes, std::deque<MenuItemLevel>> ItemLevels;
    /// How many permanent profit boosts each category has, and the income factors that they give.
    DbDictionary<ItemInfoTypes, int> NonConsumableInShop{_save, "dbDictionary", "NonConsumableInShop"};
    Cell<double> PuNonConsumableRatio{1};
    Cell<double> BuNonConsumableRatio{1};
    Cell<double> SuNonConsumableRatio{1};
    vellmora::Flags<ItemInfoTypes> OnceUsedInApps{Db(), "onceusedinapps"};
    DbDictionary<ItemInfoTypes, float> ListViewPositions{_save, "dbDictionary", "listViewPositions"};

    // The safe

    DbValue<double> SafeMoney{_save, "doubles", "safe"};
    /// When the safe was last credited, and the network time of its last check. Both start as now.
    DbValue<DateTime> SafeMoneyTime;
    DbValue<DateTime> SafeCheckedTime;
    /// Filling time counted while there was no network time.
    DbValue<TimeSpan> SafeWithoutInet{_save, "timespanes", "SafeWithoutInet"};
    DbValue<bool> DoubleSafeCapacity{_save, "bools", "DoubleSafeCapacity"};
    /// After and before multipliers.
    Cell<double> TotalSafeCapacity;
    Cell<double> TotalSafeCapacityRaw;
    Cell<double> TotalSafeSpeed;
    Cell<double> TotalSafeSpeedRaw;

    // Boosters

    /// Has every type but `None`.
    std::map<BoosterType, DbValue<int>> BoosterCount;
    /// Seconds left; 0 while the booster is off.
    DbValue<double> MoneyGunTime{_save, "doubles", "moneyguntime"};
    DbValue<double> StockTime{_save, "doubles", "StockTime"};
    DbValue<double> JackpotTime{_save, "doubles", "JackpotTime"};
    /// When the safe booster ends.
    DbValue<DateTime> SafeBoostTime{_save, "datetimes", "SafeBoostTime"};
    RxBool X20Mult;

    DbValue<double> FreeboosterProgress{_save, "doubles", "freeboosterprogress"};
    DbValue<int> FreeboosterUseCount{_save, "ints", "freeboostercount"};
    bool CanFillFreeBooster = false;

    /// `TotalReceivedMoney` at the start of the booster period that is being counted for the x3 offer.
    DbValue<double> BoosterX3StartMoney{_save, "doubles", "BoosterX3StartMoney"};
    /// 0 or 1 by turns: every other period earns the offer.
    DbValue<int> BoosterX3Usage{_save, "ints", "BoosterX3Usage"};
    Cell<bool> BoosterX3Used;

    DbValue<DateTime> DoubleProfitEndTimeStamp{_save, "datetimes", "DoubleProfitEndTimeStamp"};
    DbValue<float> DoubleProfitRemainTime{_save, "floats", "DoubleProfitRemainTime"};
    Cell<double> DoubleProfitRatio{1};
    /// Seconds of double profit that ran while the game was closed and that the safe has yet to be paid for.
    /// Kept until then, so that a run which ends before the safe's credit is written leaves them to the next.
    DbValue<float> DoubleProfitSafeTime{_save, "floats", "DoubleProfitSafeTime"};

    // Prestige

    /// Points to spend. Starts as the game data's `StartPrestige`.
    DbValue<double> PrestigePoints;
    DbValue<double> ReceivedPrestigePoints{_save, "doubles", "ReceivedPrestigePointsVer4"};
    /// Has every track.
    DbDictionary<PrestigeItemType, int> PrestigeItemsLevel{_save, "dbDictionary", "prestigeItemLevelVer4"};
    DbValue<bool> OldPlayerPrestigeConvert{_save, "bools", "OldPlayerPrestigeConvert"};
    PrestigeInfo CurrentPrestigeInfo;

    // Purchases and discounts

    DbValue<double> TotalDonate{_save, "doubles", "totaldonate"};
    DbValue<bool> IsPlayerAnyPayment{_save, "bools", "isplayeranypayment"};
    DbValue<bool> FirstInappPurchased{_save, "bools", "FirstInappPurchased"};
    /// Set back to `Min` once the discount timers have used it.
    DbValue<DateTime> FirstInappPurchasedDate{_save, "datetimes", "FirstInappPurchasedDate"};
    /// The store's price per product id, as last received: the amount with at most two decimals directly
    /// followed by the currency code ("2.99USD", see `Price::Text`), never the tag that is shown.
    DbValue<OrderedMap<std::string, std::string>> ItemsCost{_save, "dictionary", "items_cost"};
    Cell<bool> WaitingEndOfPurchase;
    /// The store's orders whose products this save holds, until the store has been told so: a store that
    /// hands one out again after a kill must not have it delivered twice. A wipe keeps them.
    DbValue<std::vector<std::string>> DeliveredOrders{_save, "lists", "DeliveredOrders"};
    /// By product id, what crystal packs were multiplied by when Buy was pressed, until the store's order
    /// for it is delivered or the purchase fails: the order gives what the shop showed, whenever it comes.
    DbValue<OrderedMap<std::string, std::int64_t>> PressedMultipliers{_save, "dbDictionary",
                                                                      "PressedMultipliers"};
    /// By order id, what a delivered order's crystals were multiplied by, until its purchase is reported.
    /// It is reported once its delivery is committed, so never twice by runs that deliver it again.
    DbValue<OrderedMap<std::string, std::int64_t>> UnreportedOrders{_save, "dbDictionary",
                                                                    "UnreportedOrders"};

    /// The saved form of the two cells below. They hold copies: whoever changes one stores it here as well.
    DbValue<DiscountInfo> Discount{_save, "discounts", "discount"};
    Cell<DiscountElement> DiscountStarterX3;
    Cell<DiscountElement> DiscountPrestige;
    Cell<vellmora::DiscountType> DiscountType{vellmora::DiscountType::None};
    /// How often each discount has been started.
    DbDictionary<vellmora::DiscountType, std::uint32_t> DiscountsCount{_save, "dbDictionary",
                                                                       "DiscountsCount"};
    DbValue<int> PrestigeDiscountAdWatchedCount{_save, "ints", "PrestigeDiscountAdWatchedCount"};

    // Ads and offerwalls

    DbValue<bool> AdsAvailable{_save, "bools", "adsavailable", true};
    DbValue<int> AdsStarted{_save, "ints", "AdsStarted"};
    /// Counts interstitials towards the one that Pelkin comments on.
    DbValue<int> HateAdsCounter{_save, "ints", "HateAdsCounter", -1};
    /// The cooldown of rewarded videos.
    DbValue<DateTime> WatchAdTimerStartTime{_save, "datetimes", "WatchAdTimeStartInfo"};
    DbValue<DateTime> WatchAdTimerEndTime{_save, "datetimes", "WatchAdTimeEndInfo"};
    Cell<bool> WaitingEndOfGetValuteFromAds;

    /// The offer to remove ads: due, running until, taken.
    DbValue<bool> NeedShowAdOff{_save, "bools", "NeedShowAdOff"};
    DbValue<DateTime> AdOffOfferEndTime{_save, "datetimes", "AdOffOfferEndTime"};
    DbValue<bool> AdOffOfferSave{_save, "bools", "AdOffOfferSave"};

    /// Crystals earned and not yet handed out.
    DbValue<int> OfferwallReward{_save, "ints", "OfferwallReward"};
    DbValue<std::vector<OfferwallAnalyticInfo>> OfferwallSavedAnalytics{_save, "lists",
                                                                        "OfferwallSavedAnalytics"};
    DbValue<OfferwallType> BalanceOfferwallLastOfferwallPlacement{_save, "enums",
                                                                  "BalanceOfferwallLastOfferwallPlacement"};
    DbValue<OfferwallType> PayoutOfferwallLastOfferwallPlacement{_save, "enums",
                                                                 "PayoutOfferwallLastOfferwallPlacement"};
    DbValue<bool> ClearBalanceOfferwallPrivacy{_save, "bools", "ClearBalanceOfferwallPrivacy"};

    // Choice events. Lists and maps go by an event's position in the game data's `PlayEventsIDs`.

    DbValue<bool> NeedStartFirstEvent{_save, "bools", "NeedStartFirstEvent"};
    DbValue<bool> EventsLooped{_save, "bools", "EventsLooped"};
    DbValue<DateTime> EventStartTimer{_save, "datetimes", "EventStartTimerVer4"};
    DbValue<DateTime> EventStartTimer2{_save, "datetimes", "EventStartTimer2"};
    /// Whether an event was running when the state was saved, its window and the steps reached.
    DbValue<bool> EventActiveSaveState{_save, "bools", "EventActiveSaveStateVer4"};
    DbValue<int> EventActiveWindow{_save, "ints", "EventActiveWindowVer4"};
    DbValue<std::vector<int>> EventActiveLastScene{_save, "lists", "EventActiveLastSceneVer4"};
    /// These two have an element for every event.
    DbValue<std::vector<int>> EventsLastPlayedScenes{_save, "lists", "EventsLastPlayedScenesVer4"};
    DbValue<std::vector<bool>> EventsShowedPrestigeDiscounts{_save, "lists",
                                                             "EventsShowedPrestigeDiscountsVer4"};
    DbDictionary<int, std::uint32_t> PlayEventStartCount{_save, "dbDictionary", "PlayEventStartCountVer4"};
    DbDictionary<int, std::vector<std::uint32_t>> PlayEventSceneReplays{_save, "dbDictionary",
                                                                        "PlayEventReplaysVer4"};
    /// The next moment at which the invitation may show itself.
    Cell<DateTime> NextShowingEventWindow{DateTime::Max()};
    Cell<bool> WaitingShowEventWindow;

    // Tutorials and the main screen

    DbValue<bool> TutorialComplited{_save, "bools", "tutorialcomplited"};
    /// The booster step of the first tutorial is done.
    DbValue<bool> BoosterBought{_save, "bools", "boostertutorialcomplited"};
    DbValue<bool> NeedStartPrestigeTutorial{_save, "bools", "NeedStartPrestigeTutorialVer4"};
    DbValue<bool> TutorialPrestigeCompleted{_save, "bools", "TutorialPrestigeCompletedVer4"};
    vellmora::Flags<TutorialSteps> Flags{Db(), "flags"};
    Cell<bool> WaitingStartPrestigeTutorial;
    /// The countdown to the prestige tutorial has started in this run.
    bool PrestigeTutorTimer = false;
    /// Held while the banknote stack takes swipes, and while the safe and the boosters are on screen.
    RxBool MoneyActive;
    RxBool ShowSafe;
    RxBool ShowBoosters;

    // The player

    DbValue<bool> Sound{_save, "bools", "sound", true};
    DbValue<bool> LicenseAccept{_save, "bools", "license_accept"};
    DbValue<bool> FBLogin{_save, "bools", "fbLogin"};
    DbValue<bool> IsDeveloper{_save, "bools", "isDeveloper", *IsDeveloperDefault};
    /// The request for a rating has been answered, and has been made in this run.
    DbValue<bool> RateUsSave{_save, "bools", "RateUsSave"};
    bool RateUsShowed = false;
    vellmora::Flags<AchievementType> Achievements{Db(), "achievements"};
    /// Made last by the constructor; it arms its watches only when the start-up state calls its `Init`.
    std::shared_ptr<vellmora::AchievementController> AchievementController;

    // Analytics

    /// The moment of the first start.
    DbValue<DateTime> InstallTime;
    DbValue<std::string> UniqueID{_save, "strings", "UniqueID"};
    /// The tutorial steps already reported.
    DbValue<std::vector<std::string>> TutorialLocoKeys{_save, "lists", "TutorialLocoKeys"};
    /// Received and not yet reported: money, prestige points, and money by source. `Init` fills the maps.
    DbValue<double> sessionTotalReceive{_save, "doubles", "sessionTotalReceive"};
    DbValue<double> IntervalPrestigePoints{_save, "doubles", "IntervalPrestigePointsVer4"};
    std::map<std::string, DbValue<double>, std::less<>> SessionRevenue;
    /// The safe's income by kind, held until the safe is emptied.
    std::map<SessionSafeRevenueType, DbValue<double>> SafeRevenue;
    /// The level keys of the items whose levels are reported; empty when the game data lacks the item.
    std::string IDKeyHotelInChicago;
    std::string IDKeyColonyOnMars;
    std::string IDKeyFloridaPrivateClub;
    std::string IDKeyPelkinCoin;
    std::string IDKeySummit;

private:
    void PrestigeItemsLevelInit();
    void EventsLastPlayedScenesInit();
    void NonConsumableInShopInit();
    void ItemLevelsInit();
    void NoteReportedItem(const std::string& itemId, const std::string& key);

    void BindRewards();
    void PrestigeCurrentInfoInit();
    void CheckNonConsumableInShop();
    void CheckIndividualNonConsumable(ItemInfoTypes type);
};

}  // namespace vellmora
