#pragma once

#include <vector>

#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Makes room for the bottom ad banner while that is shown.
class ResizerFromBanner final : public Component {
public:
    /// What the banner adds to the object's place and size.
    struct Change {
        float Y = 0;
        float Height = 0;
    };

    explicit ResizerFromBanner(Change change);
    ~ResizerFromBanner() override;

    /// Tells every instance, present and future, whether the banner is shown.
    static void Resize(bool state);

private:
    void Awake() override;
    void Apply() const;

    static inline std::vector<ResizerFromBanner*> _objects;
    static inline ProcessStatic<bool> _newState{false};

    Change _change;
    float _defaultValuePosition = 0;
    float _defaultValueSize = 0;
};

}  // namespace vellmora
