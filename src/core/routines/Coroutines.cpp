#include "core/routines/Coroutines.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

vellmora::CoroState Coro::CoroState() {
    using enum vellmora::CoroState;
    if (_coroState != InProgress) return _coroState;
    if (_routine.IsCompleted()) {
        _coroState = Completed;
    } else if (!_routine.IsRunning()) {
        _coroState = Stopped;
    }
    return _coroState;
}

void Coro::Stop() {
    // A routine that has ended unread is marked stopped, which is true enough: it will not resume.
    if (_coroState != vellmora::CoroState::InProgress) return;
    _coroState = vellmora::CoroState::Stopped;
    _routine.Stop();
}

Coroutines::Coroutines() : _host(&Engine::Current().Scene().AddCanvas("coro").Add<Component>()) {}

Coro Coroutines::Execute(Routine routine) {
    return _host ? Coro(_host->StartRoutine(std::move(routine))) : Coro();
}

}  // namespace vellmora
