#pragma once

#include "platform/base/ListenerList.h"

namespace vellmora {

/// Starts the app suite, which must pass its dependency check before it is used.
class CrashReportingInit {
public:
    /// Runs the callback once the check has succeeded. After one success in this process it does nothing.
    static void StartInit(Action callback);
};

}  // namespace vellmora
