#pragma once

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;
struct SpriteAtlas;

/// The big flash that greets each step of the swipe multiplier.
class MultiplierEffectBig final : public SceneSingleton<MultiplierEffectBig> {
public:
    MultiplierEffectBig(const SpriteAtlas& atlas, Image& icon) : _atlas(atlas), _icon(icon) {}

    /// Replaces a running flash. Keeps quiet while a booster outshines the step.
    static void Show(int mult);

private:
    void Awake() override;
    Routine HideLater();

    const SpriteAtlas& _atlas;
    Image& _icon;
};

}  // namespace vellmora
