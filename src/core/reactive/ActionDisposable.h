#pragma once

#include <memory>

#include "platform/base/ListenerList.h"

namespace vellmora {

/// The handle of a subscription. Copies share one action, which runs at most once and is safe to run after
/// the source is gone. Dropping a handle ends nothing: give it to a `ConnectionCollector`.
class [[nodiscard]] ActionDisposable {
public:
    static const ActionDisposable Empty;

    ActionDisposable() = default;
    explicit ActionDisposable(Action action) : _action(std::make_shared<Action>(std::move(action))) {}

    /// An action that throws stays armed.
    void Dispose() const;

    /// Says that the subscription is meant to last as long as its source. Only for a listener that refers to
    /// nothing that goes sooner.
    void KeepForever() const {}

private:
    std::shared_ptr<Action> _action;
};

}  // namespace vellmora
