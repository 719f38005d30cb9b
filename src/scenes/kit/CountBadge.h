#pragma once

#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

/// A pill that carries a count. When the count needs more room than the text has, the pill and its text widen
/// about their middle, so that a count of thousands keeps the size of a count of one.
Text& AddCountBadge(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size,
                    const TextStyle& style, Vec2 textAt, Vec2 textSize);

}  // namespace vellmora
