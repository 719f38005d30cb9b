#pragma once

#include <string>

#include "platform/engine/animation/Clip.h"

namespace vellmora {

class Object;

/// Builds the parts of a clip file's rig under the object.
void BuildRig(Object& parent, const std::string& clipFile, const std::string& rig);

/// The number behind a channel of a part; null for the two switches, and for a colour where nothing is drawn.
float* ChannelOf(Object& part, Channel channel);

}  // namespace vellmora
