#include "core/reactive/ActionDisposable.h"

#include <utility>

namespace vellmora {

const ActionDisposable ActionDisposable::Empty;

void ActionDisposable::Dispose() const {
    // The action may drop this very handle, or dispose it again.
    const auto slot = _action;
    if (!slot || !*slot) return;
    Action action = std::exchange(*slot, nullptr);
    try {
        action();
    } catch (...) {
        *slot = std::move(action);
        throw;
    }
}

}  // namespace vellmora
