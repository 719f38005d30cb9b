/*
 * Shows the window that offers a video and turns the player's answer into the next step. A refusal
 * leads back to the main screen. An acceptance with internet raises IsNeedShow, for which
 * AutomaticOffer waits, and one without internet opens a popup instead.
 */
#include "ads/video/ShowAdWindowState.h"

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "ads/video/VideoRequest.h"
#include "ads/video/VideoRewardWindow.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/input/Events.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "services/analytics/Loco.h"

namespace vellmora {

Routine ShowAdWindowState::OnEnter(EntryArgs /*args*/) {
    // Heard from the start: the window takes its one press while it is still opening.
    Collector +=
        VideoRewardWindow::Instance->OnVideoWatch.Listen([this](const bool& accepted) { Answer(accepted); });
    co_await VideoRewardWindow::Instance->Show();
}

void ShowAdWindowState::Hide(bool force) {
    State::Hide(force);
    // A forced exit withdraws an acceptance as well. Answer hides without force and raises the
    // flag only afterwards, so its own call does not clear it.
    if (force) Context::Current().Ads.IsNeedShow = false;
    VideoRewardWindow::Instance->Hide();
}

void ShowAdWindowState::Answer(bool accepted) {
    AdsController& ads = Context::Current().Ads;
    const auto purpose = ads.DoubleReward ? AdRewardEventType::X2Valute : AdRewardEventType::BannerValute;
    Iron::Instance->RewardType = purpose;
    TheEvents().ResetTimeWithout();
    Hide(false);

    if (!accepted) {
        ads.ChangeRewardBannerOnClose();
        ads.ShowInterOnAndroid();
        TheFsm().ReturnToMain();
    } else if (Device().Network.IsReachable()) {
        // The state is not left here: AutomaticOffer sees the flag and starts the video.
        ads.IsNeedShow = true;
    } else {
        TheLoco().AdsReward("trigger", purpose);
        TheLoco().AdsReward("no internet", purpose);
        ShowNoVideoPopup(NoVideo::NoInternet);
    }
}

}  // namespace vellmora
