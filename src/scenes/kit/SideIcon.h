#pragma once

#include "scenes/kit/Kit.h"

namespace vellmora {

struct SideIconParts {
    /// Switch this on and off. The column sets its height and leaves its x, which is 0 at rest, to the icon.
    Object& Root;
    vellmora::Button& Button;
    Image& Icon;
    /// The gold pill under the tile, and its text.
    Object& Tag;
    Text& Label;
};

/// A column along the screen's right edge. It closes the gaps that hidden icons leave, and shrinks when there
/// are more than fit between the insets.
Object& AddSideColumn(Object& parent, std::string name, Insets insets);
/// A cream tile with a picture and a tag. Icons stand in the order in which they are added.
SideIconParts AddSideIcon(Object& column, std::string name, std::string_view sprite);

}  // namespace vellmora
