#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Image;
class Text;

/// The main screen's way to the next choice event. It is grey, with a countdown, during the cooldown.
class UIEventIconController final : public SceneSingleton<UIEventIconController> {
public:
    struct Widgets {
        vellmora::Button& Button;
        Image& Icon;
        Object& TimerPlace;
        Text& Time;
    };

    explicit UIEventIconController(const Widgets& widgets);

    static void Enable(bool state);

private:
    void Start() override;
    void Update() override;

    Widgets _ui;
};

}  // namespace vellmora
