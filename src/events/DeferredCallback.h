#pragma once

#include <functional>

#include "platform/engine/routines/Wait.h"

namespace vellmora {

/// Calls back after the delay; a callback of none makes it a plain wait.
inline Routine DeferredCallback(float delaySeconds, std::function<void()> callback) {
    co_await WaitSeconds(delaySeconds);
    if (callback) callback();
}

}  // namespace vellmora
