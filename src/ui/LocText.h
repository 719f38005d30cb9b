#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Gives the text on its object its words once the game data is there.
class LocText final : public Component {
public:
    explicit LocText(std::string key) : _key(std::move(key)) {}

private:
    void Awake() override;

    std::string _key;
};

}  // namespace vellmora
