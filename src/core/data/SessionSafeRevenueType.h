#pragma once

#include "platform/base/EnumNames.h"

namespace vellmora {

/// Where money in the safe came from.
enum class SessionSafeRevenueType { Simple, Booster, X2Income = 3 };

constexpr auto MembersOf(SessionSafeRevenueType) {
    return std::to_array<EnumMember<SessionSafeRevenueType>>({
        {SessionSafeRevenueType::Simple, "Simple"},
        {SessionSafeRevenueType::Booster, "Booster"},
        {SessionSafeRevenueType::X2Income, "X2Income"},
    });
}

}  // namespace vellmora
