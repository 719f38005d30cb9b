/*
 * Earns crystals on two offerwalls and checks that they reach the player once, whatever interrupts
 * them. Crystals go from a wall into the saved OfferwallReward, and from there to the player when
 * the reward window's button is pressed. The walls are asked at the start and on each resume, so
 * tests either play a task in a sheet or set a wall's earnings and then pause and resume.
 */
#include "ads/AdJourney.h"
#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "core/Context.h"
#include "core/data/Data.h"

namespace vellmora {

namespace {

class Offerwall : public AdJourney {
protected:
    // Taps every target once. Tapping one target as many times does not finish the task.
    void DoTask(const std::string& sheet) {
        for (int target = 0; target < TaskWall::TargetCount; ++target)
            Tap(sheet + "/Target" + std::to_string(target));
    }

    void LeaveAndComeBack() {
        Pause();
        Resume();
        Wait(0.5);
    }

    // Crystals collected from the walls but not yet taken by the player.
    static int Pending() { return TheData().OfferwallReward.Value(); }
};

TEST_F(Offerwall, CrystalsOfBothWallsSurviveAKillBeforeTheirWindowAndArePaidOnce) {
    Play(Save().Crystals(10));
    BalanceOfferwall::ShowOfferwall(OfferwallType::AddCrystals);
    DoTask("BalanceOfferwallSheet");
    Tap("BalanceOfferwallSheet/Close");
    EXPECT_FALSE(IsVisible("BlackScreen"));
    PayoutOfferwall::ShowOffer(OfferwallType::Category);
    DoTask("PayoutOfferwallSheet");
    Tap("PayoutOfferwallSheet/Close");
    EXPECT_EQ(TheData().OfferwallSavedAnalytics.Value(),
              (std::vector<OfferwallAnalyticInfo>{{"add res", "balanceofferwall", 5},
                                                  {"category", "payoutofferwall", 5}}));

    // Both rewards of 5 are collected by now but not paid. The new start shows them in one window,
    // and 10 becomes 20 only on Take.
    KillAndRestart();
    WaitForVisible("VideoReward/Crystals", 5);
    EXPECT_EQ(Crystals(), 10);
    Tap("VideoReward/Take");
    EXPECT_EQ(Crystals(), 20);
    ExpectMainScreenAnswers();
    EXPECT_EQ(Services().Analytics.Events.Named("Crystals").size(), 2U);

    // A second kill after the payment shows that nothing is left to be paid again.
    KillAndRestart();
    Wait(4);
    EXPECT_EQ(StateName(), "GameState");
    EXPECT_EQ(Crystals(), 20);
    EXPECT_TRUE(TheData().OfferwallSavedAnalytics.Value().empty());
}

TEST_F(Offerwall, ATaskDoneJustBeforeAKillIsCollectedAtTheNextStart) {
    Play();
    PayoutOfferwall::ShowOffer(OfferwallType::Shop);
    DoTask("PayoutOfferwallSheet");
    // The sheet was never closed, so the reward is still with the wall and is fetched by the next
    // start.
    KillAndRestart();
    Wait(0.5);
    EXPECT_EQ(Pending(), TaskWall::TaskCrystals);
}

TEST_F(Offerwall, AnUnfinishedTaskPaysNothing) {
    Play();
    BalanceOfferwall::ShowOfferwall(OfferwallType::Shop);
    for (int tap = 0; tap < TaskWall::TargetCount; ++tap) Tap("BalanceOfferwallSheet/Target0");
    Back();
    ExpectMainScreenAnswers();
    EXPECT_EQ(Pending(), 0);
}

TEST_F(Offerwall, WithoutInternetThereIsOnlyAToast) {
    Play();
    GoOffline();
    BalanceOfferwall::ShowOfferwall(OfferwallType::Shop);
    PayoutOfferwall::ShowOffer(OfferwallType::Shop);
    Wait(0.5);
    EXPECT_TRUE(IsVisible("Toast/Plate"));
    EXPECT_FALSE(IsVisible("BalanceOfferwallSheet/Card") || IsVisible("PayoutOfferwallSheet/Card"));
    // A wall that did not open must not be remembered as the last placement.
    EXPECT_EQ(TheData().BalanceOfferwallLastOfferwallPlacement.Value(), OfferwallType::None);
}

TEST_F(Offerwall, AFailedCallIsRetriedAndPaysOnce) {
    const std::optional<PayoutError> busy = PayoutError{"busy"};
    // One switch for each call that can fail, two for each wall. A balance that is told but cannot
    // be spent is not credited either.
    const std::function<void(bool)> failures[] = {
        [&](bool on) { Services().BalanceOfferwall.FailsToTellBalance = on; },
        [&](bool on) { Services().BalanceOfferwall.FailsToSpend = on; },
        [&](bool on) { Services().PayoutOfferwall.RewardsError = on ? busy : std::nullopt; },
        [&](bool on) { Services().PayoutOfferwall.PayOutError = on ? busy : std::nullopt; },
    };
    Play();
    int expected = 0;
    for (const auto& fail : failures) {
        fail(true);
        Services().BalanceOfferwall.Wall.SetEarnings(100);
        Services().PayoutOfferwall.Wall.SetEarnings(100);
        LeaveAndComeBack();
        // The second return shows that the healthy wall does not pay its 100 again while the other
        // one keeps failing.
        LeaveAndComeBack();
        fail(false);
        EXPECT_EQ(Pending(), expected + 100);
        Wait(6);
        // The retry brings the failed wall's 100 without another resume, which makes 200 for the
        // round. The sum carries over, so the rounds end at 200, 400, 600 and 800.
        EXPECT_EQ(Pending(), expected += 200);
    }
}

TEST_F(Offerwall, AFinalRewardErrorWaitsForTheNextResume) {
    Play();
    Services().PayoutOfferwall.Wall.SetEarnings(120);
    // Unlike the plain error above, a final one is not retried: clearing it changes nothing until
    // the next resume.
    Services().PayoutOfferwall.RewardsError = PayoutError{"refused", PayoutError::Final};
    LeaveAndComeBack();
    Services().PayoutOfferwall.RewardsError.reset();
    Wait(6);
    EXPECT_EQ(Pending(), 0);
    LeaveAndComeBack();
    EXPECT_EQ(Pending(), 120);
}

TEST_F(Offerwall, PrivacyIsResetOnceForAPlayerWhoHadAcceptedTheTerms) {
    Play();
    EXPECT_EQ(Services().BalanceOfferwall.PrivacyResets(), 1);
    Play();
    // The second start finds the reset already done, so it does not happen again.
    EXPECT_EQ(Services().BalanceOfferwall.PrivacyResets(), 0);
}

}  // namespace

}  // namespace vellmora
