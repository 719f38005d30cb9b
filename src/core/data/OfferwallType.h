#pragma once

#include "platform/base/EnumNames.h"

namespace vellmora {

/// The place from which an offerwall was opened.
enum class OfferwallType { None, Category, Shop, AddCrystals };

constexpr auto MembersOf(OfferwallType) {
    return std::to_array<EnumMember<OfferwallType>>({
        {OfferwallType::None, "None"},
        {OfferwallType::Category, "Category"},
        {OfferwallType::Shop, "Shop"},
        {OfferwallType::AddCrystals, "AddCrystals"},
    });
}

}  // namespace vellmora
