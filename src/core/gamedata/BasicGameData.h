#pragma once

namespace vellmora {

/// Start values and the timers of the choice events.
struct BasicGameData {
    int StartSafeCapacity = 0;
    int StartCrystalsCount = 0;
    int StartPrestige = 0;
    /// Seconds between two refreshes of the amounts that the shop offers.
    int ShopAmountUpgrade = 0;
    /// The terms of BaseReward.
    int N1 = 0;
    int N2 = 0;
    int N3 = 0;
    int N4 = 0;
    /// Minutes until the next event, after a victory and after a defeat.
    int TimerEventWin = 0;
    int TimerEventFail = 0;
    /// The remaining timers are in seconds.
    int TImerStartPrestigeTutorial = 0;
    int TimerRestartTutorialEvent = 0;
    int TimerStartFirstGameEvent = 0;
    int TimerBoostersBanner = 0;

    /// What money rewards are multiples of, at a prestige income factor, a passive income a second, a bill
    /// and an amount of money.
    double BaseReward(double incomeMod, double passiveIncome, double bill, double money) const {
        return incomeMod * ((passiveIncome + bill * N2) * N1 + N3) + money * N4;
    }
};

/// Ad timing, in seconds, and what videos pay.
struct BasicAdsInfo {
    int FirstInterstitialCooldown = 0;
    int InterstitialCooldown = 0;
    int FirstRewardCooldown = 0;
    int RewardCooldown = 0;
    int RealRewardCooldown = 0;
    int TimeBetweenInterstitialAndReward = 0;
    int BannerX2ValuteCooldown = 0;
    /// A money video pays this many base rewards.
    float RewardAdsMoneyRatio = 0;
    /// How long the player must be idle before a window opens by itself.
    float NonTapTime = 0;
    float AdsSafeCapacityRatio = 0;
    float TimeForLoadReward = 0;
    bool InterstitialAvailable = false;
    bool BannerAvailable = false;
};

/// Hours from leaving the game to each reminder.
struct NotificationData {
    int PushDay1_1 = 0;
    int PushDay1_2 = 0;
    int PushDay1_3 = 0;
    int PushDay3 = 0;
    int PushDay7 = 0;
    int PushDay14 = 0;
};

}  // namespace vellmora
