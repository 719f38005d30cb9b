#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;

/// The main screen's dial of the double-profit time that is left.
class UIDoubleProfitIcon final : public Component {
public:
    struct Widgets {
        Image& FillImage;
        /// Draws the eye while no time is left.
        Object& EmptyAnimation;
    };

    explicit UIDoubleProfitIcon(Widgets widgets) : _widgets(widgets) {}

    /// One step for every ten minutes begun, from 0 to 6.
    static int StepFor(float remainingSeconds);

private:
    void Update() override;

    Widgets _widgets;
};

}  // namespace vellmora
