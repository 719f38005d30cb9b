#include "core/reactive/RxBool.h"

#include <utility>

namespace vellmora {

ActionDisposable RxBool::Affect() {
    if (++_holders == 1) _onSwitch.Invoke(true);
    // A listener that throws leaves the handle armed, and its second disposal must not count again.
    return ActionDisposable(WhileAlive([this, held = std::make_shared<bool>(true)] {
        if (std::exchange(*held, false) && --_holders == 0) _onSwitch.Invoke(false);
    }));
}

ActionDisposable RxBool::Listen(Action action) {
    return ActionDisposable(_onSwitch.Add([action = std::move(action)](bool) { action(); }));
}

ActionDisposable RxBool::Bind(std::function<void(bool)> onSwitch) {
    onSwitch(Active());
    return ActionDisposable(_onSwitch.Add(std::move(onSwitch)));
}

}  // namespace vellmora
