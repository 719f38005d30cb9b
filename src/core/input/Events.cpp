/*
 * Collects UI events during a frame and sends them in LateTick, which then advances the idle time.
 */
#include "core/input/Events.h"

#include "platform/engine/Time.h"

namespace vellmora {

WaitUiEvent::WaitUiEvent(Stream<UiEvent>& events, std::function<bool(const UiEvent&)> test) {
    Hold(events.Listen([this, test = std::move(test)](const UiEvent& event) {
        if (test(event)) Stop();
    }));
}

void Events::AddEvent(UiEvent event) {
    if (event.Is<Tap>()) ResetTimeWithout();
    _queue.push_back(event);
}

void Events::LateTick() {
    // Emptying the queue first keeps a listener's AddEvent from growing the vector being walked.
    for (const UiEvent& event : std::exchange(_queue, {})) OnEvent.Send(event);
    TimeWithoutTap.SetValue(TimeWithoutTap.Value() + Time::DeltaTime());
}

}  // namespace vellmora
