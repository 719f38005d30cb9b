#pragma once

#include <cstdint>

#include "platform/base/Lifetime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class Component;

enum class CoroState : std::int32_t { InProgress = 0, Stopped = 1, Completed = 2 };

/// The handle of a routine on the run's own host. One that was never started is not running.
class Coro {
public:
    Coro() = default;
    explicit Coro(RoutineHandle routine) : _routine(std::move(routine)) {}

    /// Turns `Completed` only when read after the routine has run to its end, and `Stopped` when read after
    /// it ended otherwise (its host went, or it threw): such a routine never resumes either. Both are final.
    vellmora::CoroState CoroState();
    bool IsRunning() const { return _routine.IsRunning(); }
    /// Acts only while the state, as last read, is in progress.
    void Stop();

private:
    RoutineHandle _routine;
    vellmora::CoroState _coroState = vellmora::CoroState::InProgress;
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
