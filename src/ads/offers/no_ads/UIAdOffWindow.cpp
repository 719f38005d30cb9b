#include "ads/offers/no_ads/UIAdOffWindow.h"

#include "ads/offers/Countdowns.h"
#include "ads/store/Checkout.h"
#include "ads/store/Products.h"
#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/InappEffectController.h"
#include "ui/Utils.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

/// The old price beside the real one, for the "-50%" badge to be true.
constexpr double OldPriceRatio = 2;

}  // namespace

UIAdOffWindow::UIAdOffWindow(Widgets widgets)
    : _widgets(widgets),
      _offer(widgets.MainWindow, {.TintFirst = true}),
      _thanks(widgets.ThanksWindow, {.TintFirst = true}) {
    OnClickWithSound(widgets.Close, [this] { Decline(); });
    OnClickWithSound(widgets.Buy, [this] {
        if (_takesAnswers && NoAdsProduct() != nullptr) _purchase = StartRoutine(PurchaseAdOff());
    });
    OnClickWithSound(widgets.PopupOK, [this] { Leave(); });
}

Routine UIAdOffWindow::Show(std::optional<DateTime> endTime) {
    _endTime = endTime;
    _widgets.BlockWithTimer.SetActive(endTime.has_value());
    _widgets.BlockWithoutTimer.SetActive(!endTime.has_value());
    SetCost();
    co_await _offer.Open([this] { Decline(); });
    _takesAnswers = _offer.IsOpen();
}

void UIAdOffWindow::Hide() {
    _takesAnswers = false;
    _purchase.Stop();
    if (_offer.IsOpen()) OnDeclined();
    _offer.Close();
    _thanks.Close();
}

void UIAdOffWindow::Update() {
    if (!_offer.IsOpen() || !_endTime) return;
    _widgets.Timer.SetValue(HoursAndMinutesText(*_endTime - Time::Now()));
    if (*_endTime <= Time::Now()) Decline();
}

void UIAdOffWindow::SetCost() const {
    const PurchaseInfo* product = NoAdsProduct();
    const auto price = product != nullptr ? Purchaser::PriceOf(*product) : std::nullopt;
    if (!price) {
        _widgets.RealCost.SetValue(Localize("Offer.Buy"));
        _widgets.FakeCost.SetValue("");
        return;
    }
    _widgets.RealCost.SetValue(Utils::PriceText(*price));
    // Twice a sum in cents is a sum in cents, which the price text writes in full.
    const Price oldPrice{OldPriceRatio * price->Amount, price->Currency};
    _widgets.FakeCost.SetValue("<s color=#f0524d>" + Utils::PriceText(oldPrice) + "</s>");
}

void UIAdOffWindow::Decline() {
    if (_takesAnswers) Leave();
}

Routine UIAdOffWindow::PurchaseAdOff() {
    _takesAnswers = false;
    bool bought = false;
    co_await Checkout(NoAdsProduct()->PlatformID(), &bought);
    if (!bought) {
        _takesAnswers = true;
        co_return;
    }
    OnBought();
    Sounder::Play("purchase");
    co_await _offer.CloseAndWait();
    co_await InappEffectController::Instance->Show(InappEffectType::Money);
    _thanks.BeginOpen([this] { Leave(); });
}

void UIAdOffWindow::Leave() {
    Hide();
    // The offer may have opened over the menu, which is still there.
    TheFsm().ReturnToMain();
}

}  // namespace vellmora
