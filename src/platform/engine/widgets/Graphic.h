#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Painter;

/// What an object draws.
class Graphic : public Component {
public:
    /// Hides the graphic alone; the object and its children stay.
    bool Enabled = true;
    /// Multiplies a picture's colours, and is the colour of a text.
    Color Tint;

    virtual void Draw(Painter& painter, const Rect& area) = 0;
};

}  // namespace vellmora
