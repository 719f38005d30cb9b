#pragma once

#include "ads/video/VideoRequest.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;

/// Offers to double the free booster for a video, and tells the booster panel the answer.
class UIDoubleBoostersWindow final : public SceneSingleton<UIDoubleBoostersWindow> {
public:
    struct Widgets {
        Object& Window;
        Button& GetButton;
        Button& CloseButton;
        /// The spinner takes the label's place while a video loads.
        Object& ButtonText;
        Object& LoadBar;
    };

    explicit UIDoubleBoostersWindow(const Widgets& widgets);

    Routine Show();
    void Hide();

private:
    void TryShowAds();
    void Answer(bool doubled);
    void SetInteractable(bool interactable) const;
    void SetLoading(bool loading) const;

    Widgets _ui;
    ModalFrame _frame;
    VideoRequest _request;
};

}  // namespace vellmora
