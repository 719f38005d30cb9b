/*
 * Moves the clock through play, pauses and restarts and checks when an analytics session ends and
 * what it then reports. Income gathers in the save by source while the session runs. Once the
 * player has been away for more than five minutes, the return reports the shares, the prestige
 * points and the length, and then starts the next session.
 */
#include <gtest/gtest-spi.h>

#include "services/HubBench.h"

namespace vellmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sessions : HubBench {
    Sessions() {
        StartRun();
        AtFirstStart = TakeEvents();
    }

    // The time away is judged on the return, so the events appear with the last call.
    void PlayThenStayAway(double played, double away) {
        PassMinutes(played);
        Hub->AppPause(true);
        PassMinutes(away);
        Hub->AppPause(false);
    }

    // Keeps the session's total in step with the sums by source, so that the shares add up to one.
    void Earn(const std::string& source, double money) {
        Hub->SessionRevenue(source, money);
        Saved->sessionTotalReceive.Add(money);
    }

    std::vector<std::string> AtFirstStart;
};

TEST_F(Sessions, ASessionSpansShortPausesAndRestartsAndCountsOnlyPlay) {
    EXPECT_THAT(AtFirstStart, ElementsAre("First open", "Session start"));
    EXPECT_TRUE(Services->Analytics.IsSessionOpen());
    // Exactly five minutes away still belongs to the session.
    PlayThenStayAway(1, 5);
    PassMinutes(2);
    Hub->AppPause(true);
    PassMinutes(1);
    Hub->AppEnd();
    PassMinutes(3);
    Restart();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    PassMinutes(0.5);
    Hub->AppEnd();
    PassMinutes(5.1);
    Restart();
    // Only play counts: 1 + 2 + 0.5 minutes. The 5.1 minutes away are what ended the session.
    EXPECT_THAT(TakeEvents(), ElementsAre("Session end: length=3.50", "Session start"));
    EXPECT_EQ(Hub->GetDimension(1), "2");
}

TEST_F(Sessions, TheEndOfASessionReportsItsIncomeSharesAndWholePrestigePointsOnce) {
    // The four sources make 10000, so the shares are 0.1995, 0.3, 0.5 and 0.0005. The last is too
    // small for an event, yet its sum is cleared with the others.
    Earn("do_mall", 1995);
    Earn("pallet_forcrystals", 3000);
    Earn("swipe x1", 5000);
    Earn("swipe x2", 5);
    // An unknown source raises a test failure, which is expected and caught here.
    EXPECT_NONFATAL_FAILURE(Hub->SessionRevenue("no such source", 1), "session revenue error no such source");
    Saved->NonConsumableInShop.Set(ItemInfoTypes::Pu, 2);
    Saved->IntervalPrestigePoints.SetValue(2.75);
    PlayThenStayAway(3, 10);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Income: detail 1=swipe, name=swipe x1, percentage=0.500",
                            "Income: detail 1=by crystals, name=Cash cargo, percentage=0.300",
                            "Income: detail 1=boost profit, name=do_mall, percentage=0.200, detail 2=2",
                            "Prestige: type=income, name=farm, detail1=farm, prestige=2.00",
                            "Session end: length=3.00", "Session start"));
    EXPECT_EQ(Saved->SessionRevenue.at("swipe x2").Value(), 0);
    // Two whole points were reported and the fraction stays for later; 0.75 alone gives no event
    // in the next session.
    EXPECT_EQ(Saved->IntervalPrestigePoints.Value(), 0.75);

    PlayThenStayAway(1, 10);
    EXPECT_THAT(TakeEvents(), ElementsAre("Session end: length=1.00", "Session start"));
}

TEST_F(Sessions, AReportedIncomeIsNotReportedAgainAfterACrash) {
    Earn("swipe x1", 50);
    Saved->SaveAll();
    PlayThenStayAway(1, 10);
    EXPECT_EQ(TakeEvents().at(0), "Income: detail 1=swipe, name=swipe x1, percentage=1.000");
    // Restart follows without AppEnd, as in a crash. If the cleared sums were not on disk by then,
    // the 50 saved above would come back and be reported twice.
    Frames();
    Restart();
    PlayThenStayAway(1, 10);
    EXPECT_THAT(TakeEvents(), ElementsAre("Session end: length=1.00", "Session start"));
}

TEST_F(Sessions, TheIncomeOfASessionTooShortToReportCarriesOver) {
    Earn("swipe x1", 50);
    // That is 0.3 seconds of play: neither a length nor an income is reported, and the 50 must
    // wait for the next session.
    PlayThenStayAway(0.005, 10);
    EXPECT_THAT(TakeEvents(), ElementsAre("Session start"));
    PlayThenStayAway(1, 10);
    EXPECT_EQ(TakeEvents().at(0), "Income: detail 1=swipe, name=swipe x1, percentage=1.000");
}

TEST_F(Sessions, TheSafesGainsGoToTheBucketOfTheirCause) {
    Hub->StoreSafeRevenue(5, false);
    Hub->StoreSafeRevenue(7, true);
    // A loss is ignored; otherwise Simple would end at -7.
    Hub->StoreSafeRevenue(-12, false);
    EXPECT_EQ(Saved->SafeRevenue.at(SessionSafeRevenueType::Simple).Value(), 5);
    EXPECT_EQ(Saved->SafeRevenue.at(SessionSafeRevenueType::Booster).Value(), 7);
}

}  // namespace

}  // namespace vellmora
