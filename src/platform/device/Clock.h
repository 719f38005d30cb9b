#pragma once

#include "platform/base/DateTime.h"

namespace vellmora {

/// The device's wall clock, which the player can set to anything.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
};

}  // namespace vellmora
