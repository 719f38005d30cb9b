#pragma once

#include <functional>

#include "platform/base/Geometry.h"
#include "platform/base/Lifetime.h"
#include "platform/engine/tweens/Ease.h"

namespace vellmora {

class Graphic;
class Image;
class Object;

enum class LoopType { Restart, Yoyo };

/// A change over time, from where the property stands when it is made. It belongs to its object, runs whether
/// that is switched on or not, and dies with it. A new tween of a property replaces the running one, whose
/// completion never comes: the newest wish wins.
///
/// The reference that a factory returns is for chaining only.
class Tween {
public:
    static constexpr int Forever = -1;

    static Tween& Scale(Object& target, float to, float seconds);
    static Tween& Scale(Object& target, Vec2 to, float seconds);
    /// These move the anchored position.
    static Tween& Move(Object& target, Vec2 to, float seconds);
    static Tween& MoveX(Object& target, float to, float seconds);
    static Tween& MoveY(Object& target, float to, float seconds);
    static Tween& RotateBy(Object& target, float degrees, float seconds);
    /// An object fades with everything below it, a graphic alone.
    static Tween& Fade(Object& target, float to, float seconds);
    static Tween& Fade(Graphic& target, float to, float seconds);
    static Tween& Fill(Image& target, float to, float seconds);
    /// Calls `apply` with the progress. It replaces only another custom tween of the object.
    static Tween& Custom(Object& target, float seconds, std::function<void(float)> apply);

    /// Ends the tweens of the object and of its graphic where they stand, without completing them.
    static void Kill(const Object& target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> action);

private:
    friend class TweenRunner;

    static Tween& Begin(Object& target, unsigned properties, float seconds, std::function<void(float)> apply);
    void Advance(float deltaTime);

    Weak<Object> _target;
    unsigned _properties = 0;
    std::function<void(float)> _apply;
    std::function<void()> _onComplete;
    float _duration = 0;
    double _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _ended = false;
};

}  // namespace vellmora
