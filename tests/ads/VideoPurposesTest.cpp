/*
 * Crosses each reason to watch a video with each way the video can end, and expects the same of
 * all: the right statuses, the exact reward or nothing, and a main screen that answers. A Purpose
 * row says how to reach its button, what to measure and what is reported without ads. The test
 * reaches the button first and only then spoils the ads or the network, so that getting there does
 * not depend on the outcome. The reward is the difference between two measurements around the
 * press.
 */
#include <gmock/gmock.h>

#include "ads/AdJourney.h"
#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/routines/Coroutines.h"
#include "harness/OfferSaves.h"

namespace vellmora {

namespace {

// RowName uses these values as indexes into its own list of names, so both must keep the same
// order.
enum class Outcome { Watched, ClosedEarly, NoFill, NoInternet, FailedToDisplay };

/// One reason to watch a video.
struct Purpose {
    // Goes into the test's name, so it must be unique and without spaces.
    const char* Name;
    /// As analytics knows it.
    const char* Reported;
    /// Starts the game and goes to where the button is.
    void (*Reach)(AdJourney&);
    const char* Button;
    /// What the video adds to, and by how much.
    double (*Measure)();
    // Expected only when the video is watched to its end. Every other outcome must leave the
    // measure unchanged.
    double Reward;
    /// The last status reported without a video. Empty where the button does not answer then.
    std::string WithoutFill = "no fill";
    // Works as WithoutFill does: empty means that not even the press is reported.
    std::string WithoutInternet = "no internet";
    /// False where no video may start, whatever the ad service would do.
    bool Plays = true;
};

// Adds up all types, so a row need not know which booster the video gives.
double BoostersHeld() {
    int sum = 0;
    for (const auto& [type, count] : TheData().BoosterCount) sum += count.Value();
    return sum;
}

/// The second free booster, which is the first to cost a video.
Save WithFreeBoosterReady() {
    return Save().With([](Data& data) {
        // One use is already behind the player, so the next booster is the second.
        data.FreeboosterUseCount.SetValue(1);
        data.FreeboosterProgress.SetValue(1000);
    });
}

void OpenSafe(AdJourney& game, double money) {
    game.Play(Save().With([money](Data& data) { data.SafeMoney.SetValue(money); }));
    game.Tap("SafeIcon");
}

// Waits for the single offer, or for the doubled one when declined is above 0; a larger number
// declines no more than one. With 0 the doubled offer's timer is Never, so that no new window
// opens once the first is left.
void AwaitOffer(AdJourney& game, int declined) {
    game.Tune("/BasicAdsInfo/FirstRewardCooldown", 1);
    game.Tune("/BasicAdsInfo/BannerX2ValuteCooldown", declined > 0 ? 1 : AdJourney::Never);
    game.Tune("/BasicAdsInfo/TimeBetweenInterstitialAndReward", 0);
    game.Play();
    game.WaitForState("ShowAdWindowState");
    game.Wait(0.5);
    if (declined > 0) game.Tap("VideoOffer/Close");
    // Returns at once if nothing was declined, because the first offer is still up.
    game.WaitForState("ShowAdWindowState");
}

/// The money videos' cooldown runs by the time the player takes the offer. No button can start it while the
/// offer is up, so its timer is started here.
void AwaitOfferDuringCooldown(AdJourney& game) {
    AwaitOffer(game, 0);
    TheCoroutines().Execute(Context::Current().Ads.AdTimer().Run(AdJourney::Never));
}

const Purpose Purposes[] = {
    {"X2SafeIncome", "x2 safe income", [](AdJourney& game) { OpenSafe(game, 300); }, "SafeWindow/Double",
     Player::Money, 600},
    {"X2SafeCapacity", "x2 safe capacity",
     [](AdJourney& game) {
         // The button that doubled the money doubles the capacity once the money has been grabbed.
         // The row therefore measures the capacity and not the money.
         OpenSafe(game, 300);
         game.Wait(6);
         game.Tap("SafeWindow/Grab");
         game.Tap("SafeIcon");
     },
     "SafeWindow/Double", [] { return TheData().TotalSafeCapacity.Value(); }, 1000},
    {"ShopValute", "shop-valute",
     [](AdJourney& game) {
         // Both texts are empty in this row: without ads or internet the shop's button reports
         // nothing.
         game.Play();
         game.Tap("BottomBar/Shop");
     },
     "Menu/Video", Player::Money, AdJourney::VideoMoney, "", ""},
    {"ButtonValute", "button-valute", [](AdJourney& game) { game.Play(); }, "WatchAd", Player::Money,
     AdJourney::VideoMoney, "no fill", ""},
    {"BannerValute", "banner-valute", [](AdJourney& game) { AwaitOffer(game, 0); }, "VideoOffer/Watch",
     Player::Money, AdJourney::VideoMoney, "closed"},
    {"X2Valute", "x2 valute", [](AdJourney& game) { AwaitOffer(game, 1); }, "VideoOffer/Watch", Player::Money,
     2 * AdJourney::VideoMoney, "closed"},
    {"BannerValuteDuringCooldown", "banner-valute", AwaitOfferDuringCooldown, "VideoOffer/Watch",
     Player::Money, 0, "", "no internet", false},
    {"Boosters", "boosters", [](AdJourney& game) { game.Play(WithFreeBoosterReady()); }, "Boosters/Free",
     BoostersHeld, 1, "no fill", ""},
    {"X2Booster", "x2 booster",
     [](AdJourney& game) {
         // Brings back the banner's timer, which the base constructor had set to Never.
         game.Tune("/BasicData/TimerBoostersBanner", 4);
         game.Play(WithFreeBoosterReady());
         game.WaitForState("X2BoostersBannerState");
     },
     "DoubleBoosters/Get", BoostersHeld, 2},
    {"BoosterX3", "x3 booster",
     [](AdJourney& game) {
         // The 250 earned under the booster are in the account before the measuring starts.
         // Tripling makes 750, so the video adds 500.
         game.Play(Save().Boosters(BoosterType::Jackpot, 1));
         game.Tap("Boosters/Jackpot");
         TheData().Money.Add(250);
         game.WaitForState("BoosterX3State");
     },
     "BoosterX3/GetX3", Player::Money, 500},
    {"DoubleProfit", "double profit",
     [](AdJourney& game) {
         // The measure is in minutes rounded up, since the time runs while the test does: 597
         // seconds left still count as 10.
         game.Play();
         game.Tap("DoubleProfitIcon");
     },
     "DoubleProfit/Video", [] { return std::ceil(TheData().DoubleProfitRemainTime.Value() / 60.0); }, 10},
    {"SalesPrestige", "sales prestige",
     [](AdJourney& game) {
         // The small game data has too few events for an offer that needs two videos.
         game.Resources.Replaced.clear();
         // Clearing the replaced data also drops the timers that the base constructor had put off.
         game.Play(WithPrestigeOffer(4));
     },
     "PrestigeOffer/Video",
     [] { return static_cast<double>(TheData().PrestigeDiscountAdWatchedCount.Value()); }, 1},
};

/// Every button that leads towards the main screen.
constexpr const char* Exits[] = {
    "Popup/Ok",           "BoosterX3/Ok",        "BoosterX3/GetX1", "SafeWindow/Grab", "DoubleBoosters/Close",
    "DoubleProfit/Close", "PrestigeOffer/Close", "Menu/Close"};

class VideoPurposes : public AdJourney, public testing::WithParamInterface<std::tuple<Purpose, Outcome>> {
protected:
    void LeaveEveryWindow() {
        // At most 60 steps of a quarter second, so a window without a known exit fails the test
        // instead of hanging it. When several exits can be tapped, the first in the list is taken;
        // when none can, time just passes.
        for (int step = 0; step < 60 && StateName() != "GameState"; ++step) {
            const auto* exit = std::ranges::find_if(Exits, CanTap);
            if (exit != std::end(Exits)) Tap(*exit);
            Wait(0.25);
        }
    }
};

TEST_P(VideoPurposes, PaysExactlyItsRewardOrNothingAndGivesTheGameBack) {
    const auto& [purpose, outcome] = GetParam();
    purpose.Reach(*this);
    Wait(1);
    if (outcome == Outcome::NoFill) RunOutOfAds();
    if (outcome == Outcome::NoInternet) GoOffline();
    // Assigned for every outcome, but only after Reach, so that the way to the button is not
    // affected.
    Services().Ads.FailsToDisplay = outcome == Outcome::FailedToDisplay;
    const double before = purpose.Measure();

    Tap(purpose.Button);
    // As it stands, this is the answer for FailedToDisplay, which has no branch of its own below.
    std::vector<std::string> expected{"trigger", "closed"};
    if (!purpose.Plays) {
        // Only the answer to a press without internet is told.
        expected.clear();
        if (outcome == Outcome::NoInternet) expected = {"trigger", purpose.WithoutInternet};
    } else if (outcome == Outcome::Watched) {
        WatchVideo();
        // Some purposes pay through a window with a button, others at once.
        if (StateName() == "ShowRewardForVideo") Tap("VideoReward/Take");
        expected = {"trigger", "started", "finished", "reward correct"};
    } else if (outcome == Outcome::ClosedEarly) {
        Tap("VideoSheet/Close");
        expected = {"trigger", "started", "closed"};
    } else if (outcome != Outcome::FailedToDisplay) {
        // The game waits for an ad to load before it gives up, so the status comes late.
        if (outcome == Outcome::NoFill) Wait(3);
        // Only the last status is replaced: BannerValute without fill gives "trigger", "closed".
        // ButtonValute without internet has an empty text, and the whole list is dropped.
        expected.back() = outcome == Outcome::NoFill ? purpose.WithoutFill : purpose.WithoutInternet;
        if (expected.back().empty()) expected.clear();
    }
    Wait(0.5);

    EXPECT_EQ(VideoStatuses(purpose.Reported), expected);
    EXPECT_DOUBLE_EQ(purpose.Measure() - before, outcome == Outcome::Watched ? purpose.Reward : 0);
    LeaveEveryWindow();
    ExpectMainScreenAnswers();
}

std::string RowName(const testing::TestParamInfo<VideoPurposes::ParamType>& row) {
    constexpr const char* Outcomes[] = {"Watched", "ClosedEarly", "NoFill", "NoInternet", "FailedToDisplay"};
    const auto& [purpose, outcome] = row.param;
    // Gives names such as "ButtonValute_NoFill".
    return std::string(purpose.Name) + "_" + Outcomes[static_cast<int>(outcome)];
}

// Twelve purposes by five outcomes make 60 tests.
INSTANTIATE_TEST_SUITE_P(Table, VideoPurposes,
                         testing::Combine(testing::ValuesIn(Purposes),
                                          testing::Values(Outcome::Watched, Outcome::ClosedEarly,
                                                          Outcome::NoFill, Outcome::NoInternet,
                                                          Outcome::FailedToDisplay)),
                         RowName);

}  // namespace

}  // namespace vellmora
