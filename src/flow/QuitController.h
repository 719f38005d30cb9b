#pragma once

#include "core/reactive/ActionDisposable.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;

/// Asks whether the player wants to leave the game. It lies over the current state and never changes it.
class QuitController final : public SceneSingleton<QuitController> {
public:
    struct Widgets {
        Button& Yes;
        Button& No;
        Button& Close;
    };

    explicit QuitController(Widgets widgets) : _ui(widgets) {}

    /// Until the handle is disposed, the back key opens the dialog unless it is up already.
    static ActionDisposable OpenOnBackKey();

    /// Ends with the answer. The back key counts as no.
    Routine Show();
    bool IsShowed() const { return _isShowed; }

private:
    void Awake() override;

    Widgets _ui;
    bool _isShowed = false;
};

}  // namespace vellmora
