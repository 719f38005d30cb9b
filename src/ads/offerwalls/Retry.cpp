/*
 * Runs a failed call again after a fixed delay, as a routine on the host component.
 */
#include "ads/offerwalls/Retry.h"

#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

namespace {

Routine CallLater(Action call) {
    co_await WaitSeconds(Retry::DelaySeconds);
    call();
}

}  // namespace

void Retry::Schedule(Component& host, Action call) {
    // Stopping first keeps at most one retry waiting, however often the call fails.
    _waiting.Stop();
    _waiting = host.StartRoutine(CallLater(std::move(call)));
}

}  // namespace vellmora
