#pragma once

#include <memory>
#include <vector>

#include "platform/engine/tweens/Tween.h"

namespace vellmora {

class TweenRunner {
public:
    /// `properties` is a set of bits; the target's tweens that share one are ended.
    Tween& Add(Object& target, unsigned properties);
    void Kill(const Object& target, unsigned properties);
    void Advance(float deltaTime);

    std::size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::unique_ptr<Tween>> _tweens;
};

}  // namespace vellmora
