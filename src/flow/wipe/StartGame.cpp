#include "flow/wipe/StartGame.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/startup/SceneNames.h"
#include "platform/engine/Engine.h"

namespace vellmora {

void StartGame::Start() {
    TheData().Db()->Wipe();
    Engine::Current().LoadScene(MainSceneName);
}

void StartGame::OnDestroy() {
    // No sooner: what is kept across scenes runs here too, and could build the next run without its scene.
    Context::Clear();
}

}  // namespace vellmora
