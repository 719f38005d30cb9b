/*
 * Offers to double boosters for a video and reports the answer to BoosterPanel. Declining and the
 * video's result both pass through Answer, which closes the window before the panel is told.
 */
#include "ads/boosters/UIDoubleBoostersWindow.h"

#include "ads/boosters/X2BoostersBannerState.h"
#include "economy/boosters/BoosterPanel.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "ui/Clicks.h"

namespace vellmora {

UIDoubleBoostersWindow::UIDoubleBoostersWindow(const Widgets& widgets)
    : _ui(widgets), _frame(widgets.Window, {.OpenWait = 0.4f}) {
    OnClickWithSound(_ui.GetButton, [this] { TryShowAds(); });
    OnClickWithSound(_ui.CloseButton, [this] { Answer(false); });
}

Routine UIDoubleBoostersWindow::Show() {
    // The buttons stay off until the frame has opened, so a tap during the opening cannot answer.
    SetInteractable(false);
    SetLoading(false);
    co_await _frame.Open([this] {
        // While a video is showing, the answer is left to its result.
        if (!_request.IsShowing()) Answer(false);
    });
    SetInteractable(true);
}

void UIDoubleBoostersWindow::Hide() {
    _request.Cancel();
    _frame.Close();
}

void UIDoubleBoostersWindow::TryShowAds() {
    // Both buttons go off at the tap, so the offer can be neither closed nor requested again while
    // a video is sought.
    SetInteractable(false);
    _request.Start(
        {.Purpose = AdRewardEventType::X2Booster,
         .OnWaiting = [this](bool waiting) { SetLoading(waiting); },
         .OnNoVideo = [](NoVideo why) { ShowNoVideoPopup(why, std::make_shared<X2BoostersBannerState>()); },
         .OnResult = [this](bool rewarded) { Answer(rewarded); }});
}

void UIDoubleBoostersWindow::Answer(bool doubled) {
    Hide();
    BoosterPanel::Instance->CloseBoostersBanner(doubled);
}

void UIDoubleBoostersWindow::SetInteractable(bool interactable) const {
    _ui.GetButton.Interactable = interactable;
    _ui.CloseButton.Interactable = interactable;
}

void UIDoubleBoostersWindow::SetLoading(bool loading) const {
    _ui.ButtonText.SetActive(!loading);
    _ui.LoadBar.SetActive(loading);
}

}  // namespace vellmora
