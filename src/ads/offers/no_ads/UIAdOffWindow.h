#pragma once

#include <optional>

#include "platform/base/DateTime.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

class Button;
class Text;

/// The offer to remove ads, its purchase and the thanks for it. However it ends, the main screen follows.
class UIAdOffWindow final : public Component {
public:
    struct Widgets {
        Object& MainWindow;
        Button& Close;
        Button& Buy;
        Text& RealCost;
        /// The old price, which is twice the real one.
        Text& FakeCost;
        Object& BlockWithTimer;
        Text& Timer;
        Object& BlockWithoutTimer;
        Object& ThanksWindow;
        Button& PopupOK;
    };

    explicit UIAdOffWindow(Widgets widgets);

    Action OnDeclined;
    Action OnBought;

    /// With an end time the window counts down to it, and closes there.
    Routine Show(std::optional<DateTime> endTime);
    /// Takes the window away without leaving the state.
    void Hide();

private:
    void Update() override;

    void SetCost() const;
    void Decline();
    Routine PurchaseAdOff();
    void Leave();

    Widgets _widgets;
    ModalFrame _offer;
    ModalFrame _thanks;
    std::optional<DateTime> _endTime;
    /// The offer has opened fully, and no purchase is under way.
    bool _takesAnswers = false;
    RoutineHandle _purchase;
};

}  // namespace vellmora
