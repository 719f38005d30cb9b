#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/routines/Wait.h"

namespace vellmora {

class Component;

/// A started routine with the chain of routines that it is waiting on.
struct RoutineTask {
    Routine Root;
    Component* Host = nullptr;
    std::vector<Routine::Frame> Chain;
    Wait* Waiting = nullptr;
    std::uint64_t WaitingSinceFrame = 0;
    bool Stopped = false;
    bool Ended = false;
    /// Shared with the handles, which outlive the task.
    std::shared_ptr<bool> Completed = std::make_shared<bool>(false);
};

class RoutineRunner {
public:
    /// Runs the routine up to its first wait. On a host that is switched off it does not run at all.
    RoutineHandle Start(Component& host, Routine routine);

    void ResumeDue();
    void EndAllOn(const Component& host);

    /// Frees the routines that have ended. Until then their locals stay valid, for the sake of listeners that
    /// are already being delivered to.
    void Sweep();

    std::size_t Count() const { return _tasks.size(); }

private:
    static void Advance(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace vellmora
