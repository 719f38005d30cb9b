#pragma once

#include "core/store/DbValue.h"
#include "platform/base/DateTime.h"

namespace vellmora {

class Data;
class Loco;

/// Counts analytics sessions: stretches of play, also across restarts, whose pauses last at most five
/// minutes. A session is reported, with the shares of its income, when the next one begins.
class SessionLedger {
public:
    SessionLedger(Loco& hub, Data& data);

    void Resume();
    void Pause();
    void Quit();

    /// 1 for the first session.
    DbValue<int> sessionId;

private:
    void BeginSession();
    void ReportSession();
    void ReportIncome();

    Loco& _hub;
    Data& _data;
    /// The last resume or pause, and the session's active time up to then.
    DbValue<DateTime> _timeStamp;
    DbValue<TimeSpan> _timeSpan;
    bool _active = false;
};

}  // namespace vellmora
