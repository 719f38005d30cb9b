#pragma once

#include <functional>

#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// What a routine waits for. It is asked once a frame from the next frame on, so every wait takes at least
/// one frame; to go on at once when a condition already holds, write `while (busy) co_await NextFrame();`.
class Wait {
public:
    Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    virtual ~Wait() = default;

    virtual bool KeepWaiting() = 0;

    struct Awaiter {
        Wait& Condition;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Frame routine) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return {*this}; }
};

class NextFrame final : public Wait {
public:
    bool KeepWaiting() override { return false; }
};

class WaitFrames final : public Wait {
public:
    explicit WaitFrames(int frames) : _left(frames) {}
    bool KeepWaiting() override { return --_left > 0; }

private:
    int _left;
};

/// In game time, which stands still while the app is paused.
class WaitSeconds final : public Wait {
public:
    explicit WaitSeconds(double seconds) : _left(seconds) {}
    bool KeepWaiting() override;

private:
    double _left;
};

class WaitWhile final : public Wait {
public:
    explicit WaitWhile(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() override { return !_condition(); }

private:
    std::function<bool()> _condition;
};

}  // namespace vellmora
