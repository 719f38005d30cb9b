#pragma once

#include <vector>

#include "ads/video/VideoRequest.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Image;
struct Sprite;
class Text;

/// The safe's window. The first show of a run cannot be closed without collecting, and its video doubles the
/// money; on later shows the video doubles the capacity.
class SafeController final : public SceneSingleton<SafeController> {
public:
    static constexpr int BanknoteCount = 19;

    /// The buttons hang on the window's bottom, everything else on its top.
    struct Widgets {
        Object& Window;
        std::vector<Image*> Banknotes;
        const Sprite* FullSprite;
        const Sprite* VoidSprite;
        Text& InfoText;
        Button& BiggerButton;
        Image& BiggerPlate;
        Text& BiggerText;
        Button& GrabButton;
        Text& GrabText;
        Button& CloseButton;
        /// Shown while a video loads.
        Object& DownloadBar;
    };

    explicit SafeController(Widgets widgets);

    /// Until the first show of the run has been dealt with.
    bool FirstShow = true;

    /// Opens the window at the first quiet moment after that many seconds, unless the player does so first.
    static void SetDeferredShow(float timer);
    /// The automatic show is due and waits for its moment; other automatic windows let it go first.
    bool DeferredShowIsActive() const { return _deferredShowIsActive; }

    Routine Show();
    void SetFill() const;
    /// Closes the window and leaves the state as it is.
    void Hide();

private:
    void Awake() override;
    Routine DeferredShow(float timer);
    void ResetDeferredShow();

    void Arrange(bool delayGrab);
    Routine TimerGrabButton();
    bool TakesInput() const { return _frame.IsOpen() && !_video.IsBusy(); }
    void Dismiss();
    void HideThen(Action next);
    Routine CloseThen(Action next);

    void Grab();
    void Collect(double multiplier);
    void AskForVideo();
    void ExplainNoVideo(NoVideo why);
    void AfterShowRewardAd(bool reward, bool firstShow);

    Widgets _widgets;
    ModalFrame _frame;
    VideoRequest _video;
    float _fullHeight;
    float _defaultBiggerY;
    bool _deferredShowIsActive = false;
    /// A doubled capacity lasts until the first grab of a later run.
    bool _resetDoubleCapacity = true;
    /// After a video has failed, the player need not wait for the grab button again.
    bool _noInternet = false;
    bool _rewardReopen = false;
    Coro _deferredCoro;
    Coro _grabColorCoro;
};

}  // namespace vellmora
