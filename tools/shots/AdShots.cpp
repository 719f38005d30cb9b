/*
 * Scripts that bring up the game's advertising windows and take a picture of each. The three
 * series begin from the same save through StartWithAds, then go to a window by a tap, a state
 * change or a direct call, and wait for it to settle before the snap. Availability of videos and
 * of the network is switched on the shoot itself, so the order of those switches and the waits
 * decides what a picture shows.
 */
#include "Shoot.h"
#include "ads/AdsController.h"
#include "ads/boosters/BoosterX3State.h"
#include "ads/boosters/X2BoostersBannerState.h"
#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "ads/video/ShowAdWindowState.h"
#include "core/fsm/Fsm.h"
#include "harness/Save.h"
#include "local/LocalServices.h"

namespace vellmora {

namespace {

void StartWithAds(Shoot& shoot) {
    shoot.Start(Save().PastTutorial().Level(ItemInfoTypes::Pu, 0, 20).Money(4200));
    shoot.Wait(2);
}

void SnapAfter(Shoot& shoot, double seconds, const std::string& name) {
    shoot.Wait(seconds);
    shoot.Snap(name);
}

const Series Videos("ads-video", [](Shoot& shoot) {
    StartWithAds(shoot);
    shoot.Snap("ads-banner");
    // Enters the same state twice, closing it in between, because the second showing has a picture
    // of its own.
    for (const char* name : {"ads-offer", "ads-offer-doubled"}) {
        TheFsm().CurrentState->GoTo<ShowAdWindowState>();
        SnapAfter(shoot, 1, name);
        shoot.Tap("VideoOffer/Close");
    }
    shoot.Tap("WatchAd");
    // The waits add up: the video is taken 2 s after the tap and its reward 6 s after it.
    SnapAfter(shoot, 2, "ads-video");
    SnapAfter(shoot, 4, "ads-reward-money");
    shoot.Tap("VideoReward/Take");
    SnapAfter(shoot, 1, "ads-cooldown");
    Context::Current().Ads.ShowInterstatialAdvertise(false);
    SnapAfter(shoot, 1, "ads-interstitial");
});

const Series BoosterOffers("ads-boosters", [](Shoot& shoot) {
    StartWithAds(shoot);
    TheFsm().CurrentState->GoTo<X2BoostersBannerState>();
    SnapAfter(shoot, 1, "ads-x2-boosters");
    shoot.Tap("DoubleBoosters/Close");

    // Both are set before the state is entered, so the first picture shows the window without a
    // network. NoFill stays on to the end, which is why the tap on GetX3 finishes without a video.
    shoot.Services().Ads.NoFill = true;
    shoot.Network.Reachable = false;
    TheFsm().CurrentState->GoTo(std::make_shared<BoosterX3State>(), {.Money = 128'400});
    SnapAfter(shoot, 1.5, "ads-x3-first");
    // The connection returns while the window is open, and the next picture shows how it has
    // changed by then.
    shoot.Network.Reachable = true;
    SnapAfter(shoot, 3.5, "ads-x3");
    shoot.Tap("BoosterX3/GetX3");
    SnapAfter(shoot, 0.5, "ads-x3-loading");
    SnapAfter(shoot, 3, "ads-x3-no-video");
});

const Series Offerwalls("ads-offerwalls", [](Shoot& shoot) {
    StartWithAds(shoot);
    BalanceOfferwall::ShowOfferwall(OfferwallType::Shop);
    shoot.Tap("BalanceOfferwallSheet/Target0");
    shoot.Snap("ads-offerwall-balance");
    shoot.Tap("BalanceOfferwallSheet/Close");

    PayoutOfferwall::ShowOffer(OfferwallType::Shop);
    SnapAfter(shoot, 0.5, "ads-offerwall-payout");
    for (const char* target : {"Target0", "Target1", "Target2"}) shoot.Tap(target);
    shoot.Snap("ads-offerwall-done");
    shoot.Tap("PayoutOfferwallSheet/Close");
    // Waits for the state by name and not for a fixed time, as the reward follows the closing of
    // the sheet.
    shoot.WaitForState("ShowRewardForVideo");
    SnapAfter(shoot, 1, "ads-reward-crystals");
});

}  // namespace

}  // namespace vellmora
