#include "flow/wipe/StartGame.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/startup/SceneNames.h"
#include "platform/engine/Engine.h"

namespace vellmora {

void StartGame::Start() {
    const bool forget = std::exchange(*ForgetsThePlayer, false);
    // The services forget the player as the next run starts, once the save is sure to be erased.
    if (!TheData().Wipe(forget)) WipeRefused = true;
    Engine::Current().LoadScene(MainSceneName);
}

void StartGame::OnDestroy() {
    // No sooner: what is kept across scenes runs here too, and could build the next run without its scene.
    Context::Clear();
}

}  // namespace vellmora
