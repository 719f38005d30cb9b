#pragma once

#include <functional>
#include <optional>

#include "platform/engine/animation/Clip.h"

namespace vellmora {

using ClipSource = std::function<std::optional<std::string>(const std::string& name)>;

/// Reads the named clip file and what it includes. Throws at the first mistake, naming its file and line.
ClipSet ReadClips(const std::string& name, const ClipSource& source);

}  // namespace vellmora
