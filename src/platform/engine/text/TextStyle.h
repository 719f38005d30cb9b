#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vellmora {

struct TextStyle {
    /// The em, in the object's units. A text that does not fit its object shrinks until it does.
    float Size = 48;
    Color Tint;
    /// In ems; 0 for none.
    float Outline = 0;
    Color OutlineTint;
    /// Where the text sits in its object, as a fraction from the bottom left.
    Vec2 Align{0.5f, 0.5f};
    bool Wraps = false;

    constexpr TextStyle Aligned(Vec2 align) const { return {Size, Tint, Outline, OutlineTint, align, Wraps}; }
    constexpr TextStyle Wrapped() const { return {Size, Tint, Outline, OutlineTint, Align, true}; }
    constexpr TextStyle Colored(Color tint) const { return {Size, tint, Outline, OutlineTint, Align, Wraps}; }
};

}  // namespace vellmora
