#pragma once

#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// Offers a money video. Every other offer is doubled, and strikes the single amount out.
class VideoRewardWindow final : public SceneSingleton<VideoRewardWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Desc;
        vellmora::Button& Button;
        Text& ButtonRewardText;
        vellmora::Button& CloseButton;
        Object& X2Object;
    };

    explicit VideoRewardWindow(const Widgets& widgets);

    /// True to watch, false to decline.
    Stream<bool> OnVideoWatch;

    Routine Show();
    void Hide() { _frame.Close(); }

private:
    Widgets _ui;
    ModalFrame _frame;
};

}  // namespace vellmora
