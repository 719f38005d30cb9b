#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace vellmora {

struct RoutineTask;

/// Work that takes many frames, written as a coroutine. Calling one runs nothing: start it on a component, or
/// `co_await` it from another routine, which goes on in the frame in which it ends.
///
/// A routine takes its arguments by value and is never a capturing lambda, since it outlives its call.
class [[nodiscard]] Routine {
public:
    struct Promise {
        RoutineTask* Task = nullptr;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept
        : _kept(std::move(other._kept)), _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Keeps the object that the routine is a method of alive for as long as the routine.
    Routine Holding(std::shared_ptr<void> owner) && {
        _kept = std::move(owner);
        return std::move(*this);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : _frame(frame) {}

    std::shared_ptr<void> _kept;
    Frame _frame;
};

/// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::weak_ptr<RoutineTask> task, std::shared_ptr<const bool> completed)
        : _task(std::move(task)), _completed(std::move(completed)) {}

    /// False once it has ended, was stopped, or lost its host.
    bool IsRunning() const;
    /// True once it has run to its end. One that was stopped, lost its host or threw never completes. Still
    /// known after the routine itself is gone.
    bool IsCompleted() const { return _completed && *_completed; }

    /// The routine never resumes, even when it stops itself. A routine that it is waiting on runs to its end.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
    std::shared_ptr<const bool> _completed;
};

}  // namespace vellmora
