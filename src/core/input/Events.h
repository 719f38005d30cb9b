#pragma once

#include "core/input/UiEvent.h"
#include "core/reactive/Cell.h"
#include "core/routines/Waits.h"

namespace vellmora {

/// For the first UI event that passes a test.
class WaitUiEvent final : public WaitForSignal {
public:
    WaitUiEvent(Stream<UiEvent>& events, std::function<bool(const UiEvent&)> test);
};

/// The hub of the player's input. Events are queued, and handed out after all updates of the frame.
class Events {
public:
    /// True for a swipe by hand, false for a shot of the money gun.
    Stream<bool> MoneySwap;
    /// Seconds since the player last did anything; automatic windows wait on it.
    Cell<double> TimeWithoutTap;
    Stream<UiEvent> OnEvent;
    /// The back key.
    EmptyStream Escape;

    void AddEvent(UiEvent event);
    /// What a listener posts meanwhile waits for the next frame.
    void LateTick();
    void ResetTimeWithout() { TimeWithoutTap.SetValue(0); }

    template <class T>
    WaitUiEvent Wait(std::function<bool(const T&)> predicate = {}) {
        return {OnEvent, [predicate = std::move(predicate)](const UiEvent& event) {
                    const T* record = event.As<T>();
                    return record != nullptr && (!predicate || predicate(*record));
                }};
    }

private:
    std::vector<UiEvent> _queue;
};

}  // namespace vellmora
