#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Image;
struct PurchaseInfo;
class Text;

/// The offer of one crystal pack. It lies on top of another window, which keeps the shared overlay, so it
/// dims the screen with its own.
class UIAddCrystals final : public Component {
public:
    struct Widgets {
        Object& TintImage;
        Object& MainWindow;
        Button& CloseButton;
        Button& BuyButton;
        Image& Picture;
        Text& CountText;
        Text& CostText;
        Object& DownloadBar;
    };

    explicit UIAddCrystals(Widgets widgets) : _widgets(widgets) {}

    Button& CloseButton() const { return _widgets.CloseButton; }
    Button& BuyButton() const { return _widgets.BuyButton; }

    /// Without a pack that gives crystals there is a spinner, and nothing to buy.
    void Show(const PurchaseInfo* pack);
    void Hide();

private:
    void Awake() override;

    Widgets _widgets;
    ConnectionCollector _whileShown;
};

}  // namespace vellmora
