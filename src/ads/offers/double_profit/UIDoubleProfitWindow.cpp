/*
 * Draws the double-profit window. The clock, bar and description follow the remaining time in the
 * player data, while the price and the download bar are set from outside. SetActions must run
 * before Show, because Show gives the stored close action to the frame.
 */
#include "ads/offers/double_profit/UIDoubleProfitWindow.h"

#include <algorithm>

#include "ads/offers/Countdowns.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float FullBarSeconds = 3600;

}  // namespace

UIDoubleProfitWindow::UIDoubleProfitWindow(Widgets widgets)
    : _widgets(widgets),
      _frame(widgets.Window, {.OpenWait = 0.4f, .TintDismisses = false, .TintFirst = true}) {
    SetActiveDownloadBar(false);
}

void UIDoubleProfitWindow::SetActions(Action close, Action ads, Action crystal) {
    // Copied before the move on the next line, since the close button and the frame each need the
    // action.
    _close = close;
    _widgets.CloseButton.Clicked.Add(std::move(close));
    _widgets.AdsButton.Clicked.Add(std::move(ads));
    _widgets.CrystalButton.Clicked.Add(std::move(crystal));
}

void UIDoubleProfitWindow::SetCrystalsCost(int cost, bool available) const {
    _widgets.CrystalButtonText.SetValue(Localize(available ? "crystalsprite1" : "crystaloffsprite1", cost));
    _widgets.CrystalButtonImage.SetSprite(available ? "list_info/control_button_gold_Optimized"
                                                    : "list_info/options_red_button");
}

void UIDoubleProfitWindow::SetActiveDownloadBar(bool state) const {
    _widgets.DownloadBar.SetActive(state);
}

Routine UIDoubleProfitWindow::Show() {
    // The texts are brought up to date before the frame opens, so that no old time appears.
    ShowTime();
    return _frame.Open(_close);
}

void UIDoubleProfitWindow::ShowTime() const {
    const float remaining = TheData().DoubleProfitRemainTime.Value();
    const bool haveTime = remaining > 0;
    _widgets.DescriptionText.SetValue(Localize(
        haveTime ? "DoubleProfitAddMore" : "DoubleProfitOffDescription", TheGd().DoubleProfitData.Time));
    _widgets.EmptyBar.SetActive(!haveTime);
    _widgets.BigBar.SetActive(haveTime);

    // A second that has begun counts in full, so the clock reaches zero only when the boost ends.
    const float shown = haveTime ? remaining + 1 : 0;
    // With 59.5 s left the value is 60.5, which the clock cuts to 00:01:00; with nothing left no
    // second is added and it reads 00:00:00.
    _widgets.RemainingTimeText.SetValue(ClockText(TimeSpan::FromSeconds(shown), 2));
    // Half an hour fills about half of the bar, and an hour or more leaves it full.
    _widgets.SliderImage.FillAmount = std::min(shown / FullBarSeconds, 1.0f);
}

}  // namespace vellmora
