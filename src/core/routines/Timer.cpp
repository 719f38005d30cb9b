#include "core/routines/Timer.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

Routine Timer::Run(double needTime) {
    _currentTime = needTime;
    Tell(OnTimerRuns);
    while (_currentTime > 0) {
        Tell(OnTimeChanged);
        _currentTime -= 1;
        co_await WaitSeconds(1);
    }
    OnTimerEnded.Send();
    if (_finalAction) _finalAction();
}

void Timer::Tell(Stream<TimeInfo>& stream) {
    // A countdown restored from a saved end starts between two seconds. It tells the seconds still to wait,
    // which it waits out in whole steps, so that a clock never reads 60 seconds.
    const double left = std::ceil(_currentTime);
    const double minutes = std::floor(left / 60);
    currTime = {minutes / 60, minutes, std::fmod(left, 60)};
    stream.Send(currTime);
}

bool Timer::CheckExpired(DateTime endTime) {
    return endTime == DateTime::Min() || endTime < Time::Now();
}

}  // namespace vellmora
