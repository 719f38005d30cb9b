#include "ads/offers/shortage/SuggestInAppWindow.h"

#include "ads/offerwalls/BalanceOfferwall.h"
#include "ads/offerwalls/PayoutOfferwall.h"
#include "ads/store/Purchaser.h"
#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "flow/purchases/ProductChoice.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"
#include "ui/Utils.h"

namespace vellmora {

SuggestInAppWindow::SuggestInAppWindow(Widgets widgets)
    : _widgets(widgets), _frame(widgets.Window, {.CloseSeconds = 0.4f, .TintFirst = true}) {
    OnClickWithSound(widgets.Container, [this] { OnButtonClicked.Send(true); });
    OnClickWithSound(widgets.CloseBtn, [this] { OnButtonClicked.Send(false); });
    OnClickWithSound(widgets.BalanceOfferwallBtn,
                     [] { BalanceOfferwall::ShowOfferwall(OfferwallType::AddCrystals); });
    OnClickWithSound(widgets.PayoutOfferwallBtn,
                     [] { PayoutOfferwall::ShowOffer(OfferwallType::AddCrystals); });
}

Routine SuggestInAppWindow::Show(const PurchaseInfo& inApp) {
    Routine opening = _frame.Open([this] { OnButtonClicked.Send(false); });
    _widgets.Icon.SetSprite("icons/" + inApp.IconId);
    _widgets.Title.SetValue(Localize(inApp.NoteId));
    if (inApp.Type == PurchaseType::Crystal) {
        FillCashPack(inApp);
    } else {
        FillCrystalPack(inApp);
    }
    return opening;
}

void SuggestInAppWindow::FillCashPack(const PurchaseInfo& pack) {
    _widgets.Header.SetValue(Localize("message_not_enough"));
    _widgets.Reward.SetValue(
        Localize(pack.SuggestDesc, Utils::ShortStringCeiling(TheData().BaseReward.Value() * pack.Amount)));
    ShowCost(Localize("crystalsprite1", pack.Price));
    _frame.Collector += TheData().Crystals.Bind([this, price = pack.CrystalPrice()](std::int64_t held) {
        _widgets.BuyButton.SetSprite(held < price ? "list_info/bar_button_red"
                                                  : "list_info/bar_button_premium");
    });
}

void SuggestInAppWindow::FillCrystalPack(const PurchaseInfo& pack) {
    _widgets.Header.SetValue(Localize("need_more_crystal"));
    _frame.Collector += FollowCrystalMultiplier([this, &pack](int multiplier) {
        _widgets.Reward.SetValue(Localize(pack.SuggestDesc, std::int64_t{pack.Amount} * multiplier));
    });
    _widgets.BuyButton.SetSprite("list_info/bar_button_premium");
    _frame.Collector +=
        Purchaser::Active->Bind([this, &pack](bool /*ready*/) { ShowCost(Purchaser::PriceTagOf(pack)); });
}

void SuggestInAppWindow::ShowCost(const std::optional<std::string>& cost) const {
    _widgets.Cost.SetValue(cost.value_or(""));
    _widgets.DownloadBar.SetActive(!cost);
}

}  // namespace vellmora
