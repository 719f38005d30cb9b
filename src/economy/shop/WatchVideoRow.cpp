/*
 * Keeps a row in one of three states: a countdown while the ad timer runs, a free price when a
 * video is available, or waiting. The timer and the availability both write to the row, so a flag
 * shared by their listeners lets the countdown win. The row must outlive the collector's
 * connections.
 */
#include "economy/shop/WatchVideoRow.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "ads/Iron.h"
#include "core/Context.h"
#include "core/GameContext.h"
#include "core/gamedata/Gd.h"
#include "core/reactive/ConnectionCollector.h"
#include "economy/menu/Element.h"
#include "economy/shop/ShopCells.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

void SetWatchVideoItemState(Element& row, bool available) {
    row.SetGray(!available);
    if (available) {
        row.ShowPrice(Gd::Localize("free"));
    } else {
        row.ShowWaiting();
    }
}

}  // namespace

void FillWatchVideoItem(Element& row, ConnectionCollector& collector) {
    row.Title.SetValue(Gd::Localize("do_watchvideo"));
    row.Icon.Picture = GameContext::Instance->IconsAtlas.GetSprite("do_watchvideo");
    FollowBaseReward(row, "do_watchvideodescr", TheGd().BasicAdsInfo.RewardAdsMoneyRatio, collector);

    // The timer stops calling itself running a second before it tells of its end.
    const auto timerOn = std::make_shared<bool>(false);
    // Minute 1 and 5 seconds read "01:05".
    const auto showCooldown = [&row, timerOn](const Timer::TimeInfo& left) {
        *timerOn = true;
        row.SetGray(true);
        row.ShowPrice(fmt::format("{:02.0f}:{:02.0f}", left.minute, left.seconds));
    };
    Timer& timer = Context::Current().Ads.AdTimer();
    collector += timer.OnTimerRuns.Listen(showCooldown);
    collector += timer.OnTimeChanged.Listen(showCooldown);
    collector += timer.OnTimerEnded.Listen([&row, timerOn] {
        *timerOn = false;
        // Changes of availability were ignored during the countdown, so the present value is read
        // here.
        SetWatchVideoItemState(row, Iron::Instance->RewardAvailable.Value());
    });
    // Comes before the binding below, so that a value reported there cannot replace a countdown
    // already running.
    if (timer.IsRunning()) showCooldown(timer.currTime);
    collector += Iron::Instance->RewardAvailable.Bind([&row, timerOn](bool available) {
        if (!*timerOn) SetWatchVideoItemState(row, available);
    });
}

}  // namespace vellmora
