/*
 * Creates tweens and computes their progress. A property factory pairs a setter from Towards with
 * bits that name the property, and Begin registers both with the runner, which ends running tweens
 * of that object that share a bit. The chained setters then adjust the new tween before Advance
 * turns elapsed time into laps and eased progress.
 */
#include "platform/engine/tweens/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/TweenRunner.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

// Shared bits decide what replaces what: Move carries both position bits and ends a running MoveX,
// while MoveX and MoveY run side by side.
enum Property : unsigned {
    PositionX = 1U << 0U,
    PositionY = 1U << 1U,
    Scaling = 1U << 2U,
    Turning = 1U << 3U,
    GroupAlpha = 1U << 4U,
    Tinting = 1U << 5U,
    Filling = 1U << 6U,
    Other = 1U << 7U,
    Everything = ~0U,
};

template <class T>
std::function<void(float)> Towards(T& property, T to) {
    // The start value is read here, at creation, even if a delay follows. The property is held by
    // reference and must outlive the function. The exact test at 1 lands on the target without
    // rounding.
    return [&property, from = property, to](float t) { property = t == 1 ? to : Lerp(from, to, t); };
}

}  // namespace

Tween& Tween::Begin(Object& target, unsigned properties, float seconds, std::function<void(float)> apply) {
    Tween& tween = Engine::Current().Tweens().Add(target, properties);
    tween._duration = seconds;
    tween._apply = std::move(apply);
    return tween;
}

Tween& Tween::Scale(Object& target, float to, float seconds) {
    return Scale(target, {to, to}, seconds);
}

Tween& Tween::Scale(Object& target, Vec2 to, float seconds) {
    return Begin(target, Scaling, seconds, Towards(target.Scale, to));
}

Tween& Tween::Move(Object& target, Vec2 to, float seconds) {
    return Begin(target, PositionX | PositionY, seconds, Towards(target.Position, to));
}

Tween& Tween::MoveX(Object& target, float to, float seconds) {
    return Begin(target, PositionX, seconds, Towards(target.Position.X, to));
}

Tween& Tween::MoveY(Object& target, float to, float seconds) {
    return Begin(target, PositionY, seconds, Towards(target.Position.Y, to));
}

Tween& Tween::RotateBy(Object& target, float degrees, float seconds) {
    return Begin(target, Turning, seconds, Towards(target.Rotation, target.Rotation + degrees));
}

Tween& Tween::Fade(Object& target, float to, float seconds) {
    return Begin(target, GroupAlpha, seconds, Towards(target.Alpha, to));
}

Tween& Tween::Fade(Graphic& target, float to, float seconds) {
    // Registered under the owner but with its own bit, so it can run alongside a fade of the whole
    // object.
    return Begin(target.Owner(), Tinting, seconds, Towards(target.Tint.A, to));
}

Tween& Tween::Fill(Image& target, float to, float seconds) {
    return Begin(target.Owner(), Filling, seconds, Towards(target.FillAmount, to));
}

Tween& Tween::Custom(Object& target, float seconds, std::function<void(float)> apply) {
    return Begin(target, Other, seconds, std::move(apply));
}

void Tween::Kill(const Object& target) {
    Engine::Current().Tweens().Kill(target, Everything);
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay is negative elapsed time: with -0.5, Advance applies nothing until half a second
    // has passed.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

void Tween::Advance(float deltaTime) {
    _elapsed += deltaTime;
    if (_elapsed < 0) return;
    const double total = static_cast<double>(_duration) * _loops;
    // A duration of zero or less ends on the first step after the delay, which also keeps it out
    // of the divisions below.
    _ended = _duration <= 0 || (_loops != Forever && _elapsed + Time::RoundingSlack >= total);

    const double lap = _ended ? _loops - 1 : std::floor(_elapsed / _duration);
    const float t = _ended ? 1 : static_cast<float>(_elapsed / _duration - lap);
    // With a duration of 2 and 2.5 elapsed, the lap is 1 and t is 0.25; Yoyo turns that into 0.75.
    // Two Yoyo loops end on lap 1 with t = 1, so back at the start value.
    const bool returning = _loopType == LoopType::Yoyo && std::fmod(lap, 2) == 1;
    _apply(Eased(_ease, returning ? 1 - t : t));
    if (_ended && _onComplete) _onComplete();
}

}  // namespace vellmora
