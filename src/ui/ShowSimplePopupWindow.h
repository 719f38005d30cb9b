/*
 * Keeps the box's contents from construction until the state is entered.
 */
#pragma once

#include <string>

#include "core/fsm/State.h"

namespace vellmora {

/// The state of the message box.
class ShowSimplePopupWindow final : public State {
public:
    // The description comes before the header here, but after it in `SimplePopupWindow::Show`;
    // both are strings, so a swap compiles.
    ShowSimplePopupWindow(std::string description, std::string header, std::string button,
                          Action callback = {}, StatePtr newState = {});

    bool BlockingAds() const override { return true; }
    Routine OnEnter(EntryArgs args) override;
    void Hide(bool force) override;

private:
    std::string _description;
    std::string _header;
    std::string _button;
    Action _callback;
    StatePtr _newState;
};

}  // namespace vellmora
