#pragma once

namespace vellmora {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, OutElastic };

/// Maps the time from 0 to 1 to the progress, which also runs from 0 to 1 but may overshoot on the way.
float Eased(Ease ease, float t);

/// One critically damped step towards the target, which it never passes. Updates the velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace vellmora
