#pragma once

#include "platform/device/DrawList.h"

namespace vellmora {

class Display {
public:
    virtual ~Display() = default;

    virtual Vec2 SizeInPixels() const = 0;

    /// Pages load on first use. One that cannot be loaded is logged as a defect, once, and not drawn.
    virtual void Present(const DrawList& frame) = 0;

    /// Frees the pages that the last frame did not use.
    virtual void ReleaseUnusedPages() = 0;
};

}  // namespace vellmora
