#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class UIAdOffIcon;
class UIAdOffWindow;

/// The life of the offer to remove ads. It opens by itself once, stays for a day behind an icon when it is
/// turned down, and is never made to a player who has paid for anything.
class ControllerAdOffWindow final : public SceneSingleton<ControllerAdOffWindow> {
public:
    ControllerAdOffWindow(UIAdOffIcon& icon, UIAdOffWindow& window);

    /// When Pelkin has complained about the ads: the offer opens at the next quiet moment, unless it has been
    /// made before.
    static void MakeDue();

    /// `firstCleanOpening` is the showing that comes by itself, before there is a countdown.
    Routine Show(bool firstCleanOpening);
    /// Leaves the state as it is.
    void Hide();

private:
    void Start() override;

    void CheckAndShow();
    Routine ShowAdOffWindow();
    void StartLastDay();
    void ShowIcon();
    void EndOffer();

    UIAdOffIcon& _icon;
    UIAdOffWindow& _window;
    RoutineHandle _idleWait;
    ConnectionCollector _collector;
};

}  // namespace vellmora
