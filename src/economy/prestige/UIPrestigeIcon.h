#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Text;

/// The star on the main screen, which opens the prestige window.
class UIPrestigeIcon final : public Component {
public:
    struct Widgets {
        vellmora::Button& Button;
        /// Shown while a level can be bought.
        Object& Sign;
        Text& Points;
    };

    explicit UIPrestigeIcon(Widgets widgets) : _widgets(widgets) {}

private:
    void Start() override;
    void OnClickOnIcon() const;

    Widgets _widgets;
    ConnectionCollector _connections;
};

}  // namespace vellmora
