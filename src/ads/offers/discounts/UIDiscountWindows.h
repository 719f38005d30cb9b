#pragma once

#include <vector>

#include "ads/offers/discounts/DiscountWindowContainer.h"
#include "ads/video/VideoRequest.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// The window of the three time-limited offers, one panel each. Only its buttons close it, and none of them
/// answers while a video is on its way.
class UIDiscountWindows final : public SceneSingleton<UIDiscountWindows> {
public:
    struct WindowBase {
        Object& Root;
        Button& CloseButton;
        Button& ActionButton;
        Image& ActionButtonImage;
        Text& ActionButtonText;
        Text& TimerText;
    };
    struct StarterWindow {
        WindowBase Base;
        Text& CrystalsCountText;
        std::vector<Text*> BoosterCountTexts;
        Object& DownloadBar;
    };
    struct PrestigeWindow {
        WindowBase Base;
        Text& RewardText;
        Button& AdButton;
        Text& AdButtonText;
        Object& LoadBar;
        /// A bar has one segment per video, and shows when that many are needed.
        struct Bar {
            Object& Root;
            std::vector<Object*> Segments;
        };
        std::vector<Bar> Bars;
    };
    struct Widgets {
        Object& Window;
        StarterWindow Starter;
        WindowBase X3;
        PrestigeWindow Prestige;
    };
    struct Answers {
        Action Close;
        /// Locked: the store has given no price, or there were too few crystals when the window opened.
        std::function<void(bool locked)> Act;
        /// The last video that the prestige offer needs has been watched.
        Action RewardAd;
    };

    explicit UIDiscountWindows(const Widgets& widgets);

    void SetCallbacks(Answers answers) { _answers = std::move(answers); }
    Routine Show(const DiscountWindowContainer& info);
    /// Asks for an interstitial when the player did not open the window.
    void Hide();

private:
    void Update() override { ShowTime(); }

    const WindowBase& Fill(const DiscountWindowStarterContainer& offer);
    const WindowBase& Fill(const DiscountWindowX3Container& offer);
    const WindowBase& Fill(const DiscountWindowPrestigeContainer& offer);
    void ShowTime() const;
    /// While a video is on its way, nothing closes the window.
    void CloseUnlessBusy();

    void ShowAdPrestige();
    void AdPrestigeReward();
    void RefreshPrestigeBars(int current, int max) const;

    Widgets _widgets;
    ModalFrame _frame;
    Answers _answers;
    VideoRequest _video;

    const WindowBase* _current = &_widgets.X3;
    DateTime _endDate;
    int _prestigeDiscountAdCount = 0;
    bool _lockActionButton = false;
    bool _manualOpen = true;
};

}  // namespace vellmora
