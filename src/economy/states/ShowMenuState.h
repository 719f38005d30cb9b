#pragma once

#include "core/fsm/State.h"
#include "core/input/UiEvent.h"

namespace vellmora {

/// The main screen with the menu list open on one of its tabs.
class ShowMenuState final : public State {
public:
    /// With `persistent` the list keeps its scroll position.
    ShowMenuState(ButtonClick menuType, bool persistent) : _menuType(menuType), _needPersist(persistent) {}

    void SetPersist(bool state) { _needPersist = state; }

    bool IsMain() const override { return true; }
    Routine OnEnter(EntryArgs args) override;

private:
    ButtonClick _menuType;
    bool _needPersist;
};

} // namespace vellmora
