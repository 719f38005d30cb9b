/*
 * Gives the real time through the game's Clock interface.
 */
#pragma once

#include "platform/device/Clock.h"

namespace vellmora {

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace vellmora
