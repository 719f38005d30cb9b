/*
 * Ties a component to its owner's state: it reads liveness from the object, and turns changes of
 * it into OnEnable and OnDisable.
 */
#include "platform/engine/scene/Component.h"

#include "platform/base/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/routines/RoutineRunner.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

bool Component::IsLive() const {
    return _owner->IsLive();
}

bool Component::IsRunning() const {
    return _owner->IsLive() && _owner->TimeRuns();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    _hostsRoutines = true;
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Engine::Current().Routines().EndAllOn(*this);
}

void Component::FollowOwner() {
    if (!IsLive()) StopAllRoutines();
    const bool enabled = _awake && IsLive();
    // The new state is stored before the callback, so a nested call from within it sees no change
    // and does not repeat the notice.
    if (std::exchange(_enabled, enabled) == enabled) return;
    Guarded([&] { enabled ? OnEnable() : OnDisable(); });
}

}  // namespace vellmora
