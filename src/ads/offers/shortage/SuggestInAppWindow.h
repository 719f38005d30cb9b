#pragma once

#include <optional>
#include <string>

#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
struct PurchaseInfo;
class Text;

/// Suggests one product to a player who cannot pay, and the two offerwalls as a free way to crystals.
class SuggestInAppWindow final : public SceneSingleton<SuggestInAppWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Header;
        Button& CloseBtn;
        /// The product's whole card.
        Button& Container;
        Image& Icon;
        Text& Title;
        Text& Reward;
        Image& BuyButton;
        Text& Cost;
        Object& DownloadBar;
        Button& BalanceOfferwallBtn;
        Button& PayoutOfferwallBtn;
    };

    explicit SuggestInAppWindow(Widgets widgets);

    /// True to take the product, false to decline. The window does not close itself.
    Stream<bool> OnButtonClicked;

    Routine Show(const PurchaseInfo& inApp);
    void Hide() { _frame.Close(); }

private:
    void FillCashPack(const PurchaseInfo& pack);
    void FillCrystalPack(const PurchaseInfo& pack);
    void ShowCost(const std::optional<std::string>& cost) const;

    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
