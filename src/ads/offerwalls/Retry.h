#pragma once

#include "platform/base/ListenerList.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

class Component;

/// Tries a failed call again a little later. A new failure replaces the retry that waits.
class Retry {
public:
    static constexpr double DelaySeconds = 5;

    void Schedule(Component& host, Action call);

private:
    RoutineHandle _waiting;
};

}  // namespace vellmora
