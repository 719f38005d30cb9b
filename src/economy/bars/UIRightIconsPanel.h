#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Slides the right icon column away during a hot streak, and while the main screen is not in front.
class UIRightIconsPanel final : public Component {
private:
    void Start() override;
    void Refresh();

    bool _shown = true;
    ConnectionCollector _connections;
};

}  // namespace vellmora
