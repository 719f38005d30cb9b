#pragma once

#include <functional>

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
struct PlayEventsInfo;
class Text;

/// The title and the story with which a fresh event opens. A tap anywhere goes on.
class IntroScreen final : public Component {
public:
    struct Widgets {
        Button& Tint;
        Text& IntroHeader;
        Text& IntroDescription;
    };

    explicit IntroScreen(const Widgets& widgets) : _ui(widgets) {}

    void Show(const PlayEventsInfo& info, std::function<void()> onClosed);

private:
    void Awake() override;
    Routine CloseOnTap(std::function<void()> onClosed);

    Widgets _ui;
};

}  // namespace vellmora
