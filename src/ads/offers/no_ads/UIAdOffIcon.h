#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/ListenerList.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Text;

/// The main screen's icon of the offer to remove ads, with its countdown.
class UIAdOffIcon final : public Component {
public:
    struct Widgets {
        Object& Root;
        Button& Icon;
        Text& Timer;
    };

    explicit UIAdOffIcon(Widgets widgets);

    Action OnClickAction;
    Action OnTimerEndAction;

    void ShowIcon(DateTime endTime);
    void HideIcon();

private:
    Routine UpdateTime(DateTime endTime);

    Widgets _widgets;
    RoutineHandle _timerCoro;
};

}  // namespace vellmora
