/*
 * Drives routines frame by frame. A task keeps a stack of coroutine frames in which the last is
 * the one to resume: awaiting a routine pushes its frame, and Advance pops it when it is done.
 * Awaiting a Wait sets Waiting, which ends Advance until ResumeDue finds the condition met. Ending
 * a task only marks it, and Sweep frees it later.
 */
#include "platform/engine/routines/RoutineRunner.h"

#include <algorithm>

#include "platform/base/Guarded.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

namespace {

// A stopped root that awaits another routine has a chain of two, so the task goes on until the
// inner one is popped, and ends before the root resumes.
void EndIfStopped(RoutineTask& task) {
    if (task.Stopped && task.Chain.size() <= 1) task.Ended = true;
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
    RoutineTask* task = caller.promise().Task;
    _frame.promise().Task = task;
    task->Chain.push_back(_frame);
}

void Routine::await_resume() const {
    if (_frame.promise().Error) std::rethrow_exception(_frame.promise().Error);
}

void Wait::Awaiter::await_suspend(Routine::Frame routine) const {
    RoutineTask& task = *routine.promise().Task;
    task.Waiting = &Condition;
    task.WaitingSinceFrame = Time::FrameCount();
}

bool WaitSeconds::KeepWaiting() {
    _left -= Time::DeltaTime();
    // Repeated subtraction leaves rounding errors: in doubles, taking 0.1 from 1 ten times leaves
    // about 1.4e-16. A remainder within the slack counts as over.
    return _left > Time::RoundingSlack;
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->Stopped && !task->Ended;
}

void RoutineHandle::Stop() const {
    const auto task = _task.lock();
    if (!task) return;
    task->Stopped = true;
    // One that is in the middle of a step is seen to when the step ends.
    if (task->Waiting != nullptr) EndIfStopped(*task);
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
    if (!host.IsLive()) return {};
    const Routine::Frame frame = routine._frame;
    const auto task = std::make_shared<RoutineTask>(
        RoutineTask{.Root = std::move(routine), .Host = &host, .Chain = {frame}});
    frame.promise().Task = task.get();
    // Listed before its first step, so that EndAllOn finds it if that step switches the host off.
    _tasks.push_back(task);
    Advance(*task);
    return {task, task->Completed};
}

void RoutineRunner::Advance(RoutineTask& task) {
    task.Waiting = nullptr;
    while (!task.Ended && task.Waiting == nullptr) {
        const Routine::Frame frame = task.Chain.back();
        frame.resume();
        if (frame.done()) task.Chain.pop_back();
        EndIfStopped(task);
        if (task.Chain.empty()) task.Ended = true;

        // An error normally reaches the awaiting routine through await_resume. It is reported here
        // when the root itself threw, or when the task ended with the inner routine and nothing
        // will resume the caller.
        const bool nobodyCatches = task.Ended && frame.done() && frame.promise().Error;
        if (task.Chain.empty() && !task.Stopped && !nobodyCatches) *task.Completed = true;
        if (nobodyCatches) Guarded([frame] { std::rethrow_exception(frame.promise().Error); });
    }
}

void RoutineRunner::ResumeDue() {
    const std::uint64_t frame = Time::FrameCount();
    // Routines started meanwhile are appended, and wait for the next frame anyway.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RoutineTask& task = *_tasks[i];
        // The condition is not asked while the host is held back, so counted frames and seconds
        // stand still too.
        if (task.Ended || task.WaitingSinceFrame == frame || !task.Host->IsRunning()) continue;
        try {
            if (!task.Waiting->KeepWaiting()) Advance(task);
        } catch (...) {
            // A routine's own exceptions stay in its promise; this is for a condition that throws,
            // which would otherwise be asked again.
            LogEscapedException();
            task.Ended = true;
        }
    }
}

void RoutineRunner::EndAllOn(const Component& host) {
    for (const auto& task : _tasks) {
        if (task->Host == &host) task->Ended = true;
    }
}

void RoutineRunner::Sweep() {
    // A frame's locals may start and stop other routines as they go, so the list is settled first.
    const auto ended = [](const auto& task) { return task->Ended; };
    // Searches from the start each time, since freeing a frame may change the list and end further
    // tasks.
    for (auto found = std::ranges::find_if(_tasks, ended); found != _tasks.end();
         found = std::ranges::find_if(_tasks, ended)) {
        const auto last = std::move(*found);
        _tasks.erase(found);
    }
}

}  // namespace vellmora
