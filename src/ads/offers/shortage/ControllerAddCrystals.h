#pragma once

#include "core/fsm/State.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

struct PurchaseInfo;
class UIAddCrystals;

/// Sells one crystal pack, and returns to the window that lacked crystals however the purchase ends.
class ControllerAddCrystals final : public SceneSingleton<ControllerAddCrystals> {
public:
    explicit ControllerAddCrystals(UIAddCrystals& window);

    void Show(const PurchaseInfo* purchase, StatePtr backState);
    /// Also leaves the state: for `backState`, or for the main screen without one. So does the back key.
    void Hide();

private:
    void Buy();

    UIAddCrystals& _window;
    StatePtr _backState;
    const PurchaseInfo* _purchase = nullptr;
    bool _buyLock = false;
};

}  // namespace vellmora
