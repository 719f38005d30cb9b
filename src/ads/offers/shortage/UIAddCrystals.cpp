#include "ads/offers/shortage/UIAddCrystals.h"

#include "ads/store/Purchaser.h"
#include "core/gamedata/Localize.h"
#include "core/gamedata/PurchaseInfo.h"
#include "flow/purchases/ProductChoice.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float TintAlpha = 0.5f;
constexpr float TintSeconds = 0.2f;
constexpr float OpenSeconds = 0.4f;
constexpr float CloseSeconds = 0.1f;

}  // namespace

void UIAddCrystals::Awake() {
    _widgets.TintImage.Alpha = 0;
    _widgets.MainWindow.SetScale(0);
    Owner().SetActive(false);
}

void UIAddCrystals::Show(const PurchaseInfo* pack) {
    const bool available = pack != nullptr && pack->Amount > 0;
    _widgets.Picture.Picture = available ? FindSprite("icons/" + pack->IconId) : nullptr;
    _whileShown.Dispose();
    _widgets.CountText.SetValue("");
    if (available) {
        _whileShown += FollowCrystalMultiplier([this, amount = std::int64_t{pack->Amount}](int multiplier) {
            _widgets.CountText.SetValue(Localize("buyCrystalsWindowDescription", amount * multiplier));
        });
    }
    _widgets.CostText.SetValue(pack != nullptr ? Purchaser::ListedPriceTagOf(*pack) : "");
    _widgets.DownloadBar.SetActive(!available);
    _widgets.BuyButton.Interactable = available;

    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    _widgets.MainWindow.IgnoresPointer = false;
    Tween::Fade(_widgets.TintImage, TintAlpha, TintSeconds);
    Tween::Scale(_widgets.MainWindow, 1, OpenSeconds).SetEase(Ease::OutBack);
}

void UIAddCrystals::Hide() {
    _whileShown.Dispose();
    _widgets.MainWindow.IgnoresPointer = true;
    Tween::Fade(_widgets.TintImage, 0, CloseSeconds).OnComplete([this] { Owner().SetActive(false); });
    Tween::Scale(_widgets.MainWindow, 0, CloseSeconds);
}

}  // namespace vellmora
