/*
 * Carries one rewarded-video order from the button press to its result. Start shows a loaded video
 * at once, refuses, or launches a coroutine that looks once a frame for a video to arrive. All
 * steps share the stored _order and _phase, and the phase is back at Idle before OnNoVideo or
 * OnResult runs, so either may start the next request.
 */
#include "ads/video/VideoRequest.h"

#include <utility>

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"
#include "services/analytics/Loco.h"
#include "ui/ShowSimplePopupWindow.h"

namespace vellmora {

std::string NoVideoTitle(NoVideo why) {
    return Localize(why == NoVideo::NoInternet ? "Safe.button.x2.NotInternet_Title"
                                               : "Safe.button.x2.NotAd_Title");
}

std::string NoVideoInfo(NoVideo why) {
    return Localize(why == NoVideo::NoInternet ? "Safe.button.x2.NotInternet_Info"
                                               : "Safe.button.x2.NotAd_Info");
}

void ShowNoVideoPopup(NoVideo why, StatePtr next) {
    TheFsm().CurrentState->GoTo<ShowSimplePopupWindow>(NoVideoInfo(why), NoVideoTitle(why), "OK", Action{},
                                                       std::move(next));
}

void ReportVideoResult(AdRewardEventType purpose, bool rewarded) {
    if (rewarded) {
        TheLoco().AdsReward("finished", purpose);
        TheLoco().AdsReward("reward correct", purpose);
    } else {
        TheLoco().AdsReward("closed", purpose);
    }
}

void VideoRequest::Start(VideoOrder order) {
    if (IsBusy()) return;
    _order = std::move(order);
    TheLoco().AdsReward("trigger", _order.Purpose);

    const bool online = Device().Network.IsReachable();
    // A loaded video plays without internet too, unless InternetFirst is set: loaded and offline
    // shows it with the flag off, but refuses with NoInternet when it is on.
    if (Iron::Instance->RewardAvailable.Value() && (online || !_order.InternetFirst)) {
        Show();
    } else if (!online) {
        Refuse(NoVideo::NoInternet);
    } else {
        _phase = Phase::Waiting;
        if (_order.OnWaiting) _order.OnWaiting(true);
        _wait = TheCoroutines().Execute(WaitForLoad());
    }
}

void VideoRequest::Cancel() {
    // Only a wait can be given up. OnWaiting(false) still runs, but neither OnNoVideo nor OnResult
    // follows.
    if (!IsWaiting()) return;
    _wait.Stop();
    EndWait();
}

Routine VideoRequest::WaitForLoad() {
    // A WaitSeconds of zero or less skips the loop and refuses with NoFill in the same call.
    for (float left = _order.WaitSeconds; left > 0; left -= Time::DeltaTime()) {
        co_await NextFrame();
        const bool wanted = !_order.StillWanted || _order.StillWanted();
        if (wanted && !Iron::Instance->RewardAvailable.Value()) continue;
        // This must come before Show, because EndWait sets the phase to Idle and would overwrite
        // Showing.
        EndWait();
        if (wanted) Show();
        co_return;
    }
    EndWait();
    Refuse(NoVideo::NoFill);
}

void VideoRequest::EndWait() {
    _phase = Phase::Idle;
    if (_order.OnWaiting) _order.OnWaiting(false);
}

void VideoRequest::Show() {
    // Works on a copy, since the action may call Start, which replaces _order while the action is
    // still running. The phase stays Idle on this path.
    if (const Action instead = _order.ShowInstead) return instead();

    _phase = Phase::Showing;
    const Action show = WhileAlive([this] {
        Iron::Instance->RewardType = _order.Purpose;
        Context::Current().Ads.ShowIndependentRewardAds(
            WhileAlive([this](bool rewarded) { Finish(rewarded); }));
    });
    if (_order.BeforeShow) {
        _order.BeforeShow(show);
    } else {
        show();
    }
}

// These two take the order away first, since their callbacks may start the next request.
void VideoRequest::Refuse(NoVideo why) {
    const VideoOrder order = std::exchange(_order, {});
    TheLoco().AdsReward(why == NoVideo::NoInternet ? "no internet" : "no fill", order.Purpose);
    if (order.OnNoVideo) {
        order.OnNoVideo(why);
    } else {
        ShowNoVideoPopup(why);
    }
}

void VideoRequest::Finish(bool rewarded) {
    const VideoOrder order = std::exchange(_order, {});
    _phase = Phase::Idle;
    // The two tests on ReportsLast are opposites, so each result is reported exactly once, on one
    // side of OnResult.
    if (!order.ReportsLast) ReportVideoResult(order.Purpose, rewarded);
    if (order.OnResult) order.OnResult(rewarded);
    if (order.ReportsLast) ReportVideoResult(order.Purpose, rewarded);
}

}  // namespace vellmora
