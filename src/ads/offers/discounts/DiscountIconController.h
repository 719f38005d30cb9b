#pragma once

#include "core/data/DiscountInfo.h"
#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class Text;

/// The main screen's icons of the starter pack and of the x3 offer, which take turns. The prestige offer has
/// no icon: it is reached through the shop.
class DiscountIconController final : public SceneSingleton<DiscountIconController> {
public:
    struct Icon {
        Object& Root;
        vellmora::Button& Button;
        Text& Time;
    };
    struct Widgets {
        Icon Starter;
        Icon X3;
    };

    explicit DiscountIconController(Widgets widgets);

    /// The countdown rests while a choice event has the screen.
    static void Enable(bool state);

private:
    void Start() override;
    void DiscountTimerStarter(const DiscountElement& discount);

    Widgets _widgets;
    RoutineHandle _coroStarter;
    ConnectionCollector _connections;
};

}  // namespace vellmora
