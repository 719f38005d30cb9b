#pragma once

#include "core/reactive/IEmptyStream.h"

namespace vellmora {

/// Hands each value to every listener at once and keeps nothing.
template <class T>
class Stream : public IEmptyStream {
public:
    /// While set, the values that it refuses reach nobody.
    std::function<bool(const T&)> Filter;

    void Send(const T& value) {
        if (!Filter || Filter(value)) _listeners.Invoke(value);
    }

    ActionDisposable Listen(std::function<void(const T&)> action) {
        return ActionDisposable(_listeners.Add(std::move(action)));
    }
    ActionDisposable Listen(Action action) override {
        return Listen([action = std::move(action)](const T&) { action(); });
    }

    std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    ListenerList<const T&> _listeners;
};

struct RxUnit {};

/// Signals without a payload.
class EmptyStream final : public Stream<RxUnit> {
public:
    void Send() { Stream::Send({}); }
};

}  // namespace vellmora
