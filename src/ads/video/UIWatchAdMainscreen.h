#pragma once

#include "ads/video/VideoRequest.h"
#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Timer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Button;
class Image;
class Text;

/// The main screen's button for a money video, which shows the cooldown in between. Its column keeps it in
/// place whatever the layout does.
class UIWatchAdMainscreen final : public SceneSingleton<UIWatchAdMainscreen> {
public:
    struct Widgets {
        vellmora::Button& Button;
        Image& Icon;
        /// Has the parameter "wow", which is on while a video can be asked for.
        vellmora::Animator& Animator;
        Object& RewardPlate;
        Text& Reward;
        Object& TimerPlate;
        Text& Timer;
        Object& Spinner;
    };

    explicit UIWatchAdMainscreen(const Widgets& widgets) : _ui(widgets) {}

    /// True when the main screen is switched back on.
    static void Enable(bool state);

private:
    enum class Look { Ready, Cooldown, Loading, Blocked };

    void Start() override;
    void Update() override;

    void SetLook(Look look);
    void Refresh();
    void ShowTime(const Timer::TimeInfo& time);
    void Click();
    void ShowAd();

    Widgets _ui;
    Look _look = Look::Ready;
    float _sinceInternetCheck = 0;
    VideoRequest _request;
    ConnectionCollector _connections;
};

}  // namespace vellmora
