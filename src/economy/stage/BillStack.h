#pragma once

#include <deque>

#include "platform/base/Geometry.h"

namespace vellmora {

class Object;

/// The loose bills on top of the stack. Each lies there, is in the hand, or is in flight and will be back.
class BillStack {
public:
    /// The bills are the children of `dupsParent`, and fly under `wipParent`.
    BillStack(Object& dupsParent, Object& wipParent);

    /// The top bill; null when all are in flight.
    Object* Take();
    /// Lets a taken bill slide back onto the stack.
    void PutBack(Object& bill);
    /// Sends a taken bill off the top of the screen, leaning to the side of the flick.
    void Throw(Object& bill, Vec2 flick);
    /// Ends every flight at once.
    void RecallFlying();

private:
    void Land(Object& bill);

    Object& _dupsParent;
    Object& _wipParent;
    /// From the bottom to the top.
    std::deque<Object*> _duplicates;
};

}  // namespace vellmora
