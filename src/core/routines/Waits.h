#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/DispExt.h"
#include "core/reactive/Stream.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

/// Listens from its construction until the first signal, or until the routine that holds it ends.
class WaitForSignal : public Wait {
public:
    bool KeepWaiting() override { return _keepWaiting; }
    /// Ends the wait without a signal.
    void Stop() {
        _keepWaiting = false;
        _collector.Dispose();
    }

protected:
    void Hold(ActionDisposable subscription) { _collector += std::move(subscription); }

private:
    bool _keepWaiting = true;
    ConnectionCollector _collector;
};

/// Not for persisted values, which signal at once.
class WaitAny final : public WaitForSignal {
public:
    explicit WaitAny(StreamList streams) {
        Hold(DispExt::ListenStreams([this] { Stop(); }, streams));
    }
};

/// For the first value of a stream, which goes to the action.
template <class T>
class WaitStream final : public WaitForSignal {
public:
    WaitStream(Stream<T>& stream, std::type_identity_t<std::function<void(const T&)>> action) {
        Hold(stream.Listen([this, action = std::move(action)](const T& value) {
            action(value);
            Stop();
        }));
    }
};

class WaitButton final : public WaitForSignal {
public:
    explicit WaitButton(Button& button) {
        Hold(DispExt::ListenClicks(button, [this] { Stop(); }));
    }
};

/// For the first click on any of the buttons, which goes to the action. Null entries are skipped.
class WaitButtonsClick final : public WaitForSignal {
public:
    WaitButtonsClick(const std::function<void(Button&)>& action, std::initializer_list<Button*> buttons) {
        for (Button* button : buttons) {
            if (button == nullptr) continue;
            Hold(DispExt::ListenClicks(*button, [this, action, button] {
                Stop();
                action(*button);
            }));
        }
    }
};

}  // namespace vellmora
