#pragma once

#include <utility>

#include "core/reactive/IEmptyStream.h"

namespace vellmora {

/// A value that tells of its changes: the ways to subscribe that cells and persisted values share. Every
/// initial call is made before the listener is registered.
template <class TValue>
class Observable : public IEmptyStream {
public:
    using ValueCallback = std::function<void(const TValue&)>;
    using ChangeCallback = std::function<void(const TValue& old, const TValue& now)>;

    const TValue& Value() const { return _value; }

    ActionDisposable Listen(Action action) override {
        return ListenUpdates([action = std::move(action)](const TValue&, const TValue&) { action(); });
    }

    /// Only on changes.
    ActionDisposable ListenUpdates(ChangeCallback onChange) {
        return ActionDisposable(_onChange.Add(std::move(onChange)));
    }
    ActionDisposable ListenUpdates(ValueCallback onChange) {
        return ListenUpdates(
            [onChange = std::move(onChange)](const TValue&, const TValue& now) { onChange(now); });
    }

    /// At once and on every change.
    ActionDisposable Bind(ValueCallback onChange) {
        onChange(TValue(_value));
        return ListenUpdates(std::move(onChange));
    }

    /// At once with (zero, current), then with (old, new).
    ActionDisposable BindHistoryc(ChangeCallback onChange) {
        onChange(TValue{}, TValue(_value));
        return ListenUpdates(std::move(onChange));
    }

    /// Asks the predicate at once and on every change, until it holds once.
    ActionDisposable WhenOnce(std::function<bool(const TValue&)> predicate) {
        if (predicate(TValue(_value))) return {};
        auto detach = std::make_shared<Action>();
        const ActionDisposable handle([detach] {
            if (*detach) std::exchange(*detach, nullptr)();
        });
        *detach = _onChange.Add(
            [detach, handle, predicate = std::move(predicate)](const TValue&, const TValue& now) {
                if (*detach && predicate(now)) handle.Dispose();
            });
        return handle;
    }

    std::size_t ListenerCount() const { return _onChange.Count(); }

protected:
    explicit Observable(TValue value) : _value(std::move(value)) {}

    /// Stores the value, then tells the listeners.
    void Change(TValue value) {
        const TValue old = std::exchange(_value, value);
        _onChange.Invoke(old, value);
    }

    /// For changes that nobody is told of.
    TValue& Held() { return _value; }

private:
    TValue _value;
    ListenerList<const TValue&, const TValue&> _onChange;
};

}  // namespace vellmora
