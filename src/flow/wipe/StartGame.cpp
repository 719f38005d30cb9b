#include "flow/wipe/StartGame.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/startup/SceneNames.h"
#include "platform/engine/Engine.h"

namespace vellmora {

void StartGame::Start() {
    TheData().Db()->Wipe();
    Context::Clear();
    Engine::Current().LoadScene(MainSceneName);
}

}  // namespace vellmora
