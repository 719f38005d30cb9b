#pragma once

#include "ads/video/VideoRequest.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// Names the next choice event and offers to start it: for nothing, or during the cooldown for a video.
class UIEventWindow final : public SceneSingleton<UIEventWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Header;
        Text& Description;
        Button& StartButton;
        /// Moves aside for the video badge.
        Object& StartLabel;
        Button& LaterButton;
        /// These two show during the cooldown.
        Object& AdsPlate;
        Object& TimerPlate;
        Text& Timer;
        Object& LoadBar;
    };

    explicit UIEventWindow(const Widgets& widgets);

    /// `forced` when it opens by itself: it then comes back after being put off.
    Routine Show(bool forced);
    /// Closes, and goes back to the main screen.
    void Hide();

private:
    void Update() override;
    void ShowCooldown() const;
    void SetPressable(bool pressable) const;

    void PutOff();
    void CloseFrame();
    Routine Leave();
    void Accept();
    void TryShowAds();
    Routine DelayedStart();

    Widgets _ui;
    ModalFrame _frame;
    VideoRequest _video;
    bool _forced = false;
};

}  // namespace vellmora
