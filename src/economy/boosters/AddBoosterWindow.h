#pragma once

#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"
#include "ui/ModalFrame.h"

namespace vellmora {

enum class BoosterType;
class Button;
class Image;
struct PurchaseInfo;
class Text;

/// Offers a pack of one booster for crystals. It only answers: `AddBoosterState` pays, and closes it.
class AddBoosterWindow final : public SceneSingleton<AddBoosterWindow> {
public:
    struct Widgets {
        Object& Window;
        Text& Title;
        Image& Icon;
        Text& Count;
        Text& Description;
        Text& Cost;
        Image& BuyPlate;
        Button& Buy;
        Button& Close;
    };

    explicit AddBoosterWindow(Widgets widgets);

    /// True to buy, even when the crystals do not suffice; false to close.
    Stream<bool> OnAddBoosterWindowClicked;

    /// A window that is still open only refreshes, and takes the overlay and the back key again. Without a
    /// pack in the shop it shows the booster and can only be closed.
    Routine Show(BoosterType boosterType, const PurchaseInfo* pack);
    void Hide() { _frame.Close(); }

private:
    void Awake() override;
    void InitWindowStates(const PurchaseInfo& pack) const;

    Widgets _ui;
    ModalFrame _frame;
};

}  // namespace vellmora
