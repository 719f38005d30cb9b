#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Which side of its target the arrow stands on: above, below, to the right, to the left.
enum class Orientation { Vertical, VerticalDown, Horizontal, HorizontalRight };

/// The tutorials' bouncing pointer. Its own object sits on the middle of the target and follows it.
class Arrow final : public SceneSingleton<Arrow> {
public:
    /// `pointer` is a child that points down, with its pivot at the tip.
    explicit Arrow(Object& pointer) : _pointer(pointer) {}

    /// The tip bounces between the padding and `distance` beyond it, upwards for the vertical placements and
    /// to the right for the others. The padding of the other axis is ignored.
    void SetAtButton(Object& target, Orientation placement, float paddingX, float paddingY, float distance);
    void Hide();

private:
    void Awake() override { Hide(); }
    void LateUpdate() override;

    Object& _pointer;
    Weak<Object> _target;
};

}  // namespace vellmora
