/*
 * Declares an enum with a single tutorial step and the table that pairs it with its text.
 */
#pragma once

#include "platform/base/EnumNames.h"

namespace vellmora {

/// The members of `Data::Flags`.
enum class TutorialSteps { FirstCutscene };

constexpr auto MembersOf(TutorialSteps) {
    return std::to_array<EnumMember<TutorialSteps>>({
        {TutorialSteps::FirstCutscene, "FirstCutscene"},
    });
}

}  // namespace vellmora
