#include "platform/engine/tweens/TweenRunner.h"

#include "platform/base/Guarded.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

Tween& TweenRunner::Add(Object& target, unsigned properties) {
    Kill(target, properties);
    Tween& tween = *_tweens.emplace_back(std::make_unique<Tween>());
    tween._target = Weak(&target);
    tween._properties = properties;
    return tween;
}

void TweenRunner::Kill(const Object& target, unsigned properties) {
    for (const auto& tween : _tweens) {
        if ((tween->_properties & properties) != 0 && tween->_target.Get() == &target) tween->_ended = true;
    }
}

void TweenRunner::Advance(float deltaTime) {
    // Tweens that a completion adds begin with the next frame, and may move the vector: hence the index.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Tween& tween = *_tweens[i];
        if (!tween._target) tween._ended = true;
        if (!tween._ended && tween._target->TimeRuns()) Guarded([&] { tween.Advance(deltaTime); });
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->_ended; });
}

}  // namespace vellmora
