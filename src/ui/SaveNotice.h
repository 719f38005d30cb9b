#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Text;

/// Tells the player when the save did not open as it should. It lies over whatever start-up shows, and is no
/// state of the game.
class SaveNotice final : public Component {
public:
    struct Widgets {
        Text& Description;
        Button& Ok;
    };

    explicit SaveNotice(Widgets widgets);

private:
    void Start() override;

    Text& _description;
};

}  // namespace vellmora
