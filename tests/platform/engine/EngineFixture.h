#pragma once

#include "harness/Journey.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

/// The engine on an empty canvas of 1080 by 1920 units, two to a pixel.
class EngineFixture : public Journey {
protected:
    void SetUp() override {
        StartScene([this](World& world) { Canvas = &world.AddCanvas("Canvas"); });
    }

    Component& NewHost() const { return Canvas->AddChild("Host").Add<Component>(); }

    Object* Canvas = nullptr;
    /// What happened, in order.
    std::string Story;
};

}  // namespace vellmora
