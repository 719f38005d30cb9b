/*
 * Presents a video offer and passes the player's answer on through OnVideoWatch. Show fills the
 * texts and opens the frame, and a doubled offer gets its description a second time shortly after,
 * now with the single amount struck out. The button handlers only send the answer, and closing is
 * left to whoever calls Hide.
 */
#include "ads/video/VideoRewardWindow.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "core/Context.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

constexpr const char* Dollar = "<sprite=\"dollar\" index=0>";
constexpr float StrikeDelay = 0.1f;
constexpr float WaitAfterStrike = 0.35f;

std::string MoneyText(double amount) {
    return fmt::format("{} {}", Dollar, Utils::ShortStringCeiling(amount));
}

// For an amount of 500 the first line names 500 and the second 1000. The struck form differs only
// in the tag around the single amount.
std::string DoubledText(double amount, bool struck) {
    std::string single = "<color=#6b7894>" + Utils::ShortStringCeiling(amount) + "</color>";
    if (struck) single = "<s color=#d13019>" + single + "</s>";
    return fmt::format("<color=#465C89> {} {} {}\n{}</color>", Localize("ad_info"), Dollar, single,
                       MoneyText(2 * amount));
}

}  // namespace

VideoRewardWindow::VideoRewardWindow(const Widgets& widgets) : _ui(widgets), _frame(widgets.Window) {
    // One answer per showing.
    OnClickWithSound(_ui.Button, [this] {
        _ui.Button.Interactable = false;
        OnVideoWatch.Send(true);
    });
    OnClickWithSound(_ui.CloseButton, [this] { OnVideoWatch.Send(false); });
}

Routine VideoRewardWindow::Show() {
    const AdsController& ads = Context::Current().Ads;
    const double amount = ads.RewardValue();
    const bool doubled = ads.DoubleReward;
    _ui.Desc.SetValue(doubled ? DoubledText(amount, false) : Localize("ad_info") + " " + MoneyText(amount));
    _ui.ButtonRewardText.SetValue(MoneyText(doubled ? 2 * amount : amount));
    _ui.X2Object.SetActive(doubled);

    _frame.BeginOpen([this] { OnVideoWatch.Send(false); });
    // The watch button switches itself off when pressed, so each showing has to switch it on
    // again.
    _ui.Button.Interactable = true;
    co_await WaitSeconds(StrikeDelay);
    if (doubled) _ui.Desc.SetValue(DoubledText(amount, true));
    // The caller resumes after 0.1 + 0.35 = 0.45 seconds, doubled or not. The buttons already work
    // by then, so an answer can arrive before Show ends.
    co_await WaitSeconds(WaitAfterStrike);
}

}  // namespace vellmora
