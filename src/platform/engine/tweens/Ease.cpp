/*
 * Shapes a tween's progress over time and moves a value smoothly towards a target. Eased answers
 * the two ends itself, so the curves below it deal with times strictly between 0 and 1.
 */
#include "platform/engine/tweens/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellmora {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A fall and three ever smaller rebounds, all on the same parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // The first rebound is 1 at x = 1, dips to 0.75 at 1.5 and is back at 1 at x = 2, so the
    // pieces join.
    const auto rebound = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return rebound(1.5f, 1.0f / 4);
    if (x < 2.5f) return rebound(2.25f, 1.0f / 16);
    return rebound(2.625f, 1.0f / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // At t = 1 this would give about 1.0005, which is why the end is answered beforehand.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * Pi * 20 / 3);
    }
    return t;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float distance = current - target;
    const float push = (velocity + omega * distance) * deltaTime;
    const float next = target + (distance + push) * decay;
    // From 0 towards 10, a next value of 11 makes both comparisons true, so the step stops on the
    // target with no velocity left.
    const bool passed = (target > current) == (next > target);
    velocity = passed ? 0 : (velocity - omega * push) * decay;
    return passed ? target : next;
}

}  // namespace vellmora
