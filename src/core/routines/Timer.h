#pragma once

#include "core/reactive/Stream.h"
#include "platform/base/DateTime.h"
#include "platform/engine/routines/Routine.h"

namespace vellmora {

/// Counts down in steps of one second of game time.
class Timer {
public:
    struct TimeInfo {
        /// A fraction.
        double hours = 0;
        /// Whole minutes, also beyond 60.
        double minute = 0;
        /// Whole seconds within the minute.
        double seconds = 0;
    };

    explicit Timer(Action finalCallback = {}) : _finalAction(std::move(finalCallback)) {}

    Stream<TimeInfo> OnTimerRuns;
    Stream<TimeInfo> OnTimeChanged;
    EmptyStream OnTimerEnded;
    /// The last time that was sent.
    TimeInfo currTime;

    Routine Run(double needTime);
    /// A running countdown goes on from here.
    void UpdateTime(double time) { _currentTime = time; }
    /// Turns false one second before the end is told.
    bool IsRunning() const { return _currentTime > 0; }
    /// An end that was never set has expired.
    static bool CheckExpired(DateTime endTime);

private:
    void Tell(Stream<TimeInfo>& stream);

    double _currentTime = 0;
    Action _finalAction;
};

}  // namespace vellmora
