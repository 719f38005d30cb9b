#pragma once

#include "core/input/UiEvent.h"
#include "economy/states/MainScreenState.h"

namespace vellmora {

enum class ItemInfoTypes;

/// The main screen with the menu list open on one of its tabs.
class ShowMenuState final : public MainScreenState {
public:
    /// With `persistent` the list keeps its scroll position.
    ShowMenuState(ButtonClick menuType, bool persistent) : _menuType(menuType), _needPersist(persistent) {}

    void SetPersist(bool state) { _needPersist = state; }

    Routine OnEnter(EntryArgs args) override;

private:
    void OnEvent(const UiEvent& event);
    void SwitchTab(ButtonClick tab);
    /// Closes the list.
    void LeaveTo(StatePtr next);
    void BuyPermanentBoost(ItemInfoTypes category);

    ButtonClick _menuType;
    bool _needPersist;
};

}  // namespace vellmora
