#pragma once

#include "platform/base/Lifetime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class Component;

/// The handle of a routine on the run's own host. One that was never started is not running.
class Coro {
public:
    Coro() = default;
    explicit Coro(RoutineHandle routine) : _routine(std::move(routine)) {}

    bool IsRunning() const { return _routine.IsRunning(); }
    /// Acts only while the routine is in progress.
    void Stop();

private:
    RoutineHandle _routine;
};

/// Runs the routines that belong to no object on screen. They end with the main scene.
class Coroutines {
public:
    Coroutines();

    /// The routine runs up to its first wait before this returns.
    Coro Execute(Routine routine);

private:
    Weak<Component> _host;
};

}  // namespace vellmora
