#pragma once

#include <functional>

#include "platform/engine/routines/Wait.h"

namespace vellmora {

inline Routine DeferredCallback(float delaySeconds, std::function<void()> callback) {
    co_await WaitSeconds(delaySeconds);
    callback();
}

}  // namespace vellmora
