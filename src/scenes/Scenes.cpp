/*
 * Ties scene names to the functions that fill a world with them, and adds the cartoons' templates
 * beside them. The loading scene is built right here, as a splash that carries the `LoadScene`
 * component.
 */
#include "scenes/Scenes.h"

#include "core/startup/LoadScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"
#include "scenes/events/Cartoons.h"
#include "scenes/flow/FlowScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/shared/Splash.h"

namespace vellmora {

namespace {

void BuildLoadingScene(World& world) {
    AddSplash(world.AddCanvas("Loading")).Add<LoadScene>();
}

}  // namespace

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(LoadingSceneName, BuildLoadingScene);
    engine.RegisterScene(MainSceneName, BuildMainScene);
    engine.RegisterScene(WipeSceneName, BuildWipeScene);
    RegisterCartoons(engine);
}

}  // namespace vellmora
