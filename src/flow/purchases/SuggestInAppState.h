#pragma once

#include "core/fsm/State.h"
#include "core/input/UiEvent.h"

namespace vellmora {

struct PurchaseInfo;

/// Answers a shortfall in the menu with the one product that would help.
class SuggestInAppState final : public State {
public:
    /// `needMoney` is in crystals when `crystals` is set or the tab is the shop.
    SuggestInAppState(double needMoney, ButtonClick category, bool crystals);

    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    void Accept();
    void BackToMenu();

    /// Null when the game data has nothing to suggest.
    const PurchaseInfo* _currInAppInfo;
    ButtonClick _menuCategory;
};

}  // namespace vellmora
