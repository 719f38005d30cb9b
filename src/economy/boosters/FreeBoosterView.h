#pragma once

#include <vector>

namespace vellmora {

class Animator;
class Button;
class Image;
class Object;

/// The looks of the free booster's button.
class FreeBoosterView {
public:
    struct Widgets {
        Button& FreeBoosterButton;
        Image& FreeProgress;
        /// Has the switch "have".
        Animator& FreeBoosterAnimator;
        /// The mark of a prize that costs a video.
        Object& FreeAdIcon;
        Object& LoadBar;
        std::vector<Image*> Grayable;
    };

    explicit FreeBoosterView(Widgets widgets) : _ui(std::move(widgets)) {}

    Button& PressTarget() const { return _ui.FreeBoosterButton; }

    void ShowFilling(double share) const;
    void ShowFull(bool needsVideo) const;
    /// Every frame while it is full.
    void ShowAvailability(bool online, bool waitingForVideo) const;
    void ShowEmptied(float seconds) const;

private:
    void ShowAtRest() const;
    void SetGrey(bool grey) const;

    Widgets _ui;
};

}  // namespace vellmora
