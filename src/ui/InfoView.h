#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Text;

/// The toast: a short message that goes by itself. A new one replaces the one on screen.
class InfoView final : public SceneSingleton<InfoView> {
public:
    struct Widgets {
        Text& InfoText;
        vellmora::Animator& Animator;
    };

    explicit InfoView(Widgets widgets) : _widgets(widgets) {}

    void Show(std::string message);
    bool IsActive() const;

private:
    void Awake() override;
    Routine Toast();

    Widgets _widgets;
};

}  // namespace vellmora
