#pragma once

#include <string>

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Button;
class Text;

/// The top bar: money, crystals, income, the options button, and the countdown of the stocks booster.
class TopBlockController final : public Component {
public:
    struct Widgets {
        Text& Money;
        Text& SpeedText;
        Text& CrystalsCounter;
        Button& OptionsButton;
        Animator& StockBoostAnimator;
    };

    explicit TopBlockController(Widgets widgets) : _widgets(widgets) {}

private:
    void Start() override;
    void SetNumber(double money) const;
    Routine ShowIncome() const;
    Routine CountDownStocks() const;

    Widgets _widgets;
    ConnectionCollector _connections;
};

}  // namespace vellmora
