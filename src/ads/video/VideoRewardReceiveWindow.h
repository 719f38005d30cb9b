#pragma once

#include "ads/video/RewardWindowType.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// Names a video's money or the crystals of the offerwalls, and pays when it closes, in whichever way.
class VideoRewardReceiveWindow final : public SceneSingleton<VideoRewardReceiveWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Title;
        Text& Desc;
        Object& MoneyPicture;
        Object& CrystalPicture;
        vellmora::Button& Button;
    };

    explicit VideoRewardReceiveWindow(const Widgets& widgets);

    Routine Show(RewardWindowType type);
    /// Pays, once per showing, and leaves for the main state.
    void Hide();

private:
    Routine Close();

    Widgets _ui;
    ModalFrame _frame;
    /// `None` while no reward is pending.
    RewardWindowType _currentType = RewardWindowType::None;
};

}  // namespace vellmora
