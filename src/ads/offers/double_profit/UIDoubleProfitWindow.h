#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// Shows the double-profit time that is left, and the two ways to more. Only its close button closes it.
class UIDoubleProfitWindow final : public Component {
public:
    struct Widgets {
        Object& Window;
        Button& CloseButton;
        Button& AdsButton;
        Object& DownloadBar;
        Button& CrystalButton;
        Image& CrystalButtonImage;
        Text& CrystalButtonText;
        Text& DescriptionText;
        Text& RemainingTimeText;
        Image& SliderImage;
        /// Shown while no time is left, and while some is.
        Object& EmptyBar;
        Object& BigBar;
    };

    explicit UIDoubleProfitWindow(Widgets widgets);

    void SetActions(Action close, Action ads, Action crystal) const;
    void SetCrystalsCost(int cost, bool available) const;
    void SetActiveDownloadBar(bool state) const;

    Routine Show();
    void Hide() { _frame.Close(); }

private:
    void Update() override { ShowTime(); }
    void ShowTime() const;

    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
