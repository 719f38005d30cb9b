#pragma once

#include <array>

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;

/// The scenery that drifts by behind the stack. It follows the player's furthest building.
class BackController final : public SceneSingleton<BackController> {
public:
    /// The left and right halves of the far, the middle and the near layer, placed by their bottom left
    /// corners.
    using Layers = std::array<Image*, 6>;

    explicit BackController(const Layers& layers) : _layers(layers) {}

    static void Enable(bool state);

private:
    void Start() override;
    void Update() override;
    void Set(std::size_t atlasId);

    Layers _layers;
    /// Of each layer, to the left.
    std::array<float, 3> _drift{};
    ConnectionCollector _connections;
};

}  // namespace vellmora
