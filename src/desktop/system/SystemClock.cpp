/*
 * Reads the system's wall clock, cut to whole milliseconds since the Unix epoch, as a DateTime.
 */
#include "desktop/system/SystemClock.h"

#include <chrono>

namespace vellmora {

DateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace vellmora
