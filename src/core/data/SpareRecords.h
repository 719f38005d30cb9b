#pragma once

#include <cstdint>

#include "core/gamedata/Enums.h"
#include "platform/base/DateTime.h"

namespace vellmora {

// Records of discount and double-profit timing that nothing makes and no save holds: the discounts live in
// `DiscountInfo`, the double profit in its own two values.

/// A discount with the seconds it has left and its deferred start.
struct DiscountSaved {
    vellmora::DiscountType DiscountType = vellmora::DiscountType::StarterPack;
    std::int64_t RemainingTimeSeconds = 0;
    std::int64_t DeferredStart = 0;

    DiscountSaved() = default;
    DiscountSaved(vellmora::DiscountType type, std::int64_t remainingTimeSeconds, std::int64_t deferredStart)
        : DiscountType(type), RemainingTimeSeconds(remainingTimeSeconds), DeferredStart(deferredStart) {}
};

struct DoubleProfitInfo {
    float RemainingTime = 0;
    DateTime EndTimeStamp;
};

struct PrestigeDiscountInfo {
    int Type = 0;
    DateTime TimeStart;
};

}  // namespace vellmora
