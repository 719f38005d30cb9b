#pragma once

#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Swallows the drags that begin on its object, so that no scroll view behind it moves.
class SkipDrag final : public Component, public IDragHandler {};

}  // namespace vellmora
