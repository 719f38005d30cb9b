/*
 * Places an object relative to its parent's rectangle, through chained setters, and turns that
 * placement into rectangles, positions and the screen transform, which multiplies the parents'
 * transforms from the root down.
 */
#include "platform/engine/scene/Object.h"

namespace vellmora {

Object& Object::At(float x, float y) {
    Position = {x, y};
    return *this;
}

Object& Object::Sized(float width, float height) {
    Size = {width, height};
    return *this;
}

Object& Object::Anchored(Vec2 anchor) {
    AnchorMin = AnchorMax = anchor;
    return *this;
}

Object& Object::Pivoted(Vec2 pivot) {
    Pivot = pivot;
    return *this;
}

Object& Object::Stretched(Insets insets) {
    AnchorMin = Anchor::BottomLeft;
    AnchorMax = Anchor::TopRight;
    // Uses the pivot as it stands, so Pivoted has to come before Stretched. With insets of 10 left
    // and 30 right, pivot 0.5 and a parent 100 wide, Size.X is -40 and Position.X is -10, which
    // spans 10 to 70.
    Size = -Vec2{insets.Left + insets.Right, insets.Top + insets.Bottom};
    Position = Vec2{insets.Left, insets.Bottom} + Size * Pivot;
    return *this;
}

Rect Object::LocalRect() const {
    // Equal anchors multiply the parent's size by zero, so an empty rectangle serves as well.
    return LocalRect(AnchorMin == AnchorMax ? Rect{} : ParentRect());
}

Rect Object::LocalRect(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (AnchorMax - AnchorMin) + Size;
    const Vec2 min = -size * Pivot;
    return {min, min + size};
}

Vec2 Object::LocalPosition() const {
    return LocalPosition(ParentRect());
}

Vec2 Object::LocalPosition(const Rect& parentRect) const {
    return parentRect.Min + parentRect.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + Position;
}

Affine Object::ToScreen() const {
    const Affine local = Affine::Of(LocalPosition(), Rotation, Scale);
    return _parent != nullptr ? _parent->ToScreen() * local : local;
}

void Object::SetScreenPosition(Vec2 position) {
    SetLocalPosition(_parent != nullptr ? _parent->ToScreen().InversePoint(position) : position);
}

}  // namespace vellmora
