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
    const double minutes = std::floor(_currentTime / 60);
    currTime = {minutes / 60, minutes, std::fmod(_currentTime, 60)};
    stream.Send(currTime);
}

bool Timer::CheckExpired(DateTime endTime) {
    return endTime == DateTime::Min() || endTime < Time::Now();
}

}  // namespace vellmora
