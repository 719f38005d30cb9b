#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/Stream.h"
#include "economy/safe/SafeAccrual.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Button;
class Image;
class Text;

/// The safe's icon on the main screen. It drives the filling of the safe, and shows how far that has come.
class SafeIconController final : public SceneSingleton<SafeIconController> {
public:
    struct Widgets {
        vellmora::Button& Button;
        /// The money that is drawn over the safe.
        Image& MoneyImage;
        Text& Label;
        vellmora::Animator& Animator;
    };

    explicit SafeIconController(Widgets widgets) : _widgets(widgets) {}

    EmptyStream Click;

    /// Sets the icon up again after the main screen has been away.
    static void Reset();
    /// Very long when the safe does not fill; negative when it holds more than its capacity.
    static TimeSpan GetTimeForFull();

    void ActivateBoostEffect() const;

private:
    void Start() override;
    void Refresh() const;
    void SetProcent(double procent) const;

    Widgets _widgets;
    SafeAccrual _accrual;
    ConnectionCollector _connections;
};

}  // namespace vellmora
