#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;
class UIPrestigeElement;

/// The controls of the prestige window that a tutorial can block.
enum class PrestigeWindowLockFlags { None = 0, Close = 1, BuySection = 4, All = 63 };

/// The window in which prestige points buy the levels of the two tracks. Closing it leads to `GameState`.
class ControllerPrestigeWindow final : public SceneSingleton<ControllerPrestigeWindow> {
public:
    struct Widgets {
        Object& Window;
        Button& Close;
        /// The player's points.
        Text& CurrentCount;
        std::vector<UIPrestigeElement*> Elements;
        /// On the main screen.
        Object& Icon;
    };

    explicit ControllerPrestigeWindow(Widgets widgets);

    // Outside the main scene these do nothing.
    static Routine Show();
    static void Hide();
    static void ShowIcon(bool state);
    static void LockWindow(PrestigeWindowLockFlags flag);
    static Object* IconRect();

private:
    void Start() override;
    bool IsLocked(PrestigeWindowLockFlags control) const;
    void Dismiss() const;
    Routine CloseAndLeave();

    Widgets _widgets;
    ModalFrame _frame;
    PrestigeWindowLockFlags _lockFlag = PrestigeWindowLockFlags::None;
    ConnectionCollector _connections;
};

}  // namespace vellmora
