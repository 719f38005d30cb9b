#pragma once

#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// All there is to the wipe scene. With the main scene gone nothing can write any more, so it erases the
/// save, lets the run's controllers go and loads the main scene again. A save that refuses to be erased is
/// left as it was, and so is everything else: the game goes on from it.
class StartGame final : public Component {
public:
    /// Deleting all data: once the save is erased, the online services forget the player too.
    static inline ProcessStatic<bool> ForgetsThePlayer{false};
    /// Until the player has been told.
    static inline ProcessStatic<bool> WipeRefused{false};

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace vellmora
