/*
 * Starts crash reporting, then the refresh of remote configuration, and polls the refresh each
 * frame. Once it is answered or time is up, the remote game data is taken and the main scene
 * loaded.
 */
#include "core/startup/LoadScene.h"

#include "core/remote/RemoteConfigInstance.h"
#include "core/startup/RemoteGameData.h"
#include "core/startup/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "services/CrashReportingInit.h"

namespace vellmora {

namespace {

constexpr float LongestWait = 11;

}  // namespace

void LoadScene::Awake() {
    CrashReportingInit::StartInit(
        WhileAlive([this] { _remoteControlTask = RemoteConfigInstance::RefreshConfigAsync(); }));
}

void LoadScene::Update() {
    _timer += Time::DeltaTime();
    // The task stays null until crash reporting calls back, so the time limit covers that wait
    // too.
    const bool answered = _remoteControlTask && _remoteControlTask->IsCompleted;
    if (!answered && _timer < LongestWait) return;
    RemoteGameData::Take();
    Engine::Current().LoadScene(MainSceneName);
}

}  // namespace vellmora
