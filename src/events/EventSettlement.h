#pragma once

namespace vellmora {

struct EventRun;

/// Books the end of an attempt: its best step, its reward, its reports and timers, and that the save holds no
/// event in progress any more. A run without its records has them looked up again by its id.
void SettleEvent(EventRun& run);

/// The last of these alone, for an event that could not be played.
void ForgetRunningEvent();

}  // namespace vellmora
