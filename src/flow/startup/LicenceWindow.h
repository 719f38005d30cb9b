#pragma once

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;

/// The terms, which a new player accepts before anything else happens. There is no other way out of it.
class LicenceWindow final : public SceneSingleton<LicenceWindow> {
public:
    struct Widgets {
        Object& Window;
        Button& ShowRulesBtn;
        Button& AgreeBtn;
    };

    explicit LicenceWindow(Widgets widgets);

    /// Ends when the terms are accepted and the window has closed.
    Routine Show();

private:
    Widgets _widgets;
    ModalFrame _frame;
};

}  // namespace vellmora
