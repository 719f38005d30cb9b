#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// Shows the double-profit time that is left, and the two ways to more. Its close button and the back key
/// close it; a tap beside it does not.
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

    void SetActions(Action close, Action ads, Action crystal);
    void SetCrystalsCost(int cost, bool available) const;
    void SetActiveDownloadBar(bool state) const;

    Routine Show();
    /// For the window that stayed open while another state was current.
    void Resume() {
        if (_frame.IsOpen()) _frame.ListenToBackKey(_close);
    }
    void Hide() { _frame.Close(); }

private:
    void Update() override { ShowTime(); }
    void ShowTime() const;

    Widgets _widgets;
    ModalFrame _frame;
    Action _close;
};

}  // namespace vellmora
