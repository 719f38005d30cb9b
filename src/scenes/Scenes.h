#pragma once

#include "core/startup/SceneNames.h"

namespace vellmora {

class Engine;

/// Every scene and template of the game. A run begins with `LoadingSceneName`.
void RegisterScenes(Engine& engine);

}  // namespace vellmora
