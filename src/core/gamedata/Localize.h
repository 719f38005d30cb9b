#pragma once

#include "core/gamedata/Gd.h"

namespace vellmora {

/// Short for `Gd::Localize`.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
    return Gd::Localize(key, args...);
}

}  // namespace vellmora
