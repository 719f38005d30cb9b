#pragma once

#include "ads/video/VideoRequest.h"
#include "platform/base/Geometry.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// Offers to triple, for a video, what a run of boosters has earned. The way to decline appears late.
class BoosterX3Window final : public SceneSingleton<BoosterX3Window> {
public:
    struct Widgets {
        Object& Window;
        Text& Description;
        Button& GetX1;
        Button& GetX3;
        Image& X3Plate;
        Image& X3Icon;
        Object& LoadBar;
        /// Where the x3 button stands alone, and beside the other.
        Vec2 X3CenterPosition;
        Vec2 X3Position;
        /// The window's own message box, since the tutorial cannot leave its state for the common one.
        Object& Popup;
        Image& PopupBack;
        Text& PopupHeader;
        Text& PopupDescription;
        Button& PopupOK;
    };

    explicit BoosterX3Window(const Widgets& widgets);

    /// In the tutorial the routine lasts until the window has closed, and no state changes.
    Routine Show(double money, bool inTutor = false);
    void Hide();

private:
    Routine ButtonDeferredShow();
    Routine Close();
    void TakeX1();
    void TryStartAd();
    void Pay();
    void SetButtonState(bool loading);
    void ShowPopup(NoVideo why);
    void SetPopupShown(bool shown);

    Widgets _ui;
    ModalFrame _frame;
    VideoRequest _request;
    RoutineHandle _reveal;
    double _money = 0;
    bool _inTutor = false;
};

}  // namespace vellmora
