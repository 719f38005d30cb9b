#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The small "x2" that floats up for every multiplied swipe. The pop-ups are this object's children, each
/// named after its factor; none is made later.
class xPool final : public SceneSingleton<xPool> {
public:
    static constexpr int PopupsPerFactor = 11;

    /// Does nothing when no pop-up of that name is free.
    static void Show(const std::string& id);

private:
    void Awake() override;

    std::map<std::string, std::vector<Object*>> _poolItems;
};

}  // namespace vellmora
