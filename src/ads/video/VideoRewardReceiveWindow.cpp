/*
 * Tells the player what a reward is worth and pays it on the way out. Show remembers the type and
 * fills the widgets, and both the button and the frame's own callback lead to Hide. Hide takes the
 * type, pays money or crystals at once, and starts Close, which returns to the main state after
 * the closing animation. The money amount is worked out anew at payment, not kept from Show.
 */
#include "ads/video/VideoRewardReceiveWindow.h"

#include <utility>

#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "economy/prestige/PrestigeController.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "services/analytics/Loco.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

constexpr ModalStyle Style{.OpenSeconds = 0.2f, .OpenWait = 0.2f, .CloseSeconds = 0.25f, .CloseWait = 0.25f};

bool IsDoubled(const AdsController& ads) {
    return ads.DoubleReward && ads.BannerAd;
}

double MoneyDue(const AdsController& ads) {
    // Both flags are needed to double: a value of 500 pays 1000 with DoubleReward and BannerAd
    // set, and 500 with just one of them.
    return ads.RewardValue() * (IsDoubled(ads) ? 2 : 1);
}

void PayMoney(AdsController& ads) {
    const double amount = MoneyDue(ads);
    // The label and the amount must be taken before the two flags are cleared below, as IsDoubled
    // is false from then on.
    TheLoco().SessionRevenue(IsDoubled(ads) ? "adv x2 valute" : "adv rewarded", amount);
    TheData().Money.Add(amount);
    TheData().Money.ForceSetSave();
    ads.BannerAd = false;
    ads.DoubleReward = false;
    Context::Current().Prestige.WaitingForPrestigeDiscountShowingAfterEvent = false;
}

void PayCrystals(Data& data) {
    data.Crystals.Add(data.OfferwallReward.Value());
    data.Crystals.ForceSetSave();
    // Zeroed only after the amount has been added, because this erases what the addition reads.
    data.OfferwallReward.SetValue(0);
    data.OfferwallReward.ForceSetSave();
    for (const OfferwallAnalyticInfo& payout : data.OfferwallSavedAnalytics.Value()) {
        TheLoco().CrystalsEvent(PrestigeEventType::Income, payout.PlacementType, "offerwall",
                                payout.NetworkName, payout.CrystalCount);
    }
    data.OfferwallSavedAnalytics.SaveWithCheck({});
}

}  // namespace

VideoRewardReceiveWindow::VideoRewardReceiveWindow(const Widgets& widgets)
    : _ui(widgets), _frame(widgets.Window, Style) {
    OnClickWithSound(_ui.Button, [this] { Hide(); });
}

Routine VideoRewardReceiveWindow::Show(RewardWindowType type) {
    _currentType = type;
    const bool crystals = type == RewardWindowType::Crystals;
    _ui.CrystalPicture.SetActive(crystals);
    _ui.MoneyPicture.SetActive(!crystals);
    _ui.Title.SetValue(Localize(crystals ? "ad_info_end_crystals" : "ad_info_end"));
    _ui.Desc.SetValue(
        crystals
            ? "<sprite=\"crystal\" index=2> " + std::to_string(TheData().OfferwallReward.Value())
            : "<sprite=\"dollar\" index=0>  " + Utils::ShortStringCeiling(MoneyDue(Context::Current().Ads)));
    co_await _frame.Open([this] { Hide(); });
}

void VideoRewardReceiveWindow::Hide() {
    // Taking the type leaves None behind, so a second call, say from the button and then the
    // frame, returns before it pays again.
    const RewardWindowType type = std::exchange(_currentType, RewardWindowType::None);
    if (type == RewardWindowType::None) return;

    AdsController& ads = Context::Current().Ads;
    ads.WaitRewardWindowShowed = false;
    if (type == RewardWindowType::Crystals) {
        PayCrystals(TheData());
    } else {
        PayMoney(ads);
    }
    TheCoroutines().Execute(Close());
}

Routine VideoRewardReceiveWindow::Close() {
    co_await _frame.CloseAndWait();
    TheData().WaitingEndOfGetValuteFromAds.SetValue(false);
    TheFsm().ReturnToMain();
}

}  // namespace vellmora
