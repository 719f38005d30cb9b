#include "core/routines/Coroutines.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

void Coro::Stop() {
    if (!IsRunning()) return;
    _routine.Stop();
}

Coroutines::Coroutines() : _host(&Engine::Current().Scene().AddCanvas("coro").Add<Component>()) {}

Coro Coroutines::Execute(Routine routine) {
    return _host ? Coro(_host->StartRoutine(std::move(routine))) : Coro();
}

}  // namespace vellmora
