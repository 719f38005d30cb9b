#include "core/startup/LoadScene.h"

#include "core/gamedata/GameDataCheck.h"
#include "core/gamedata/GameDataReader.h"
#include "core/gamedata/Gd.h"
#include "core/remote/RemoteConfigInstance.h"
#include "core/startup/SceneNames.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "services/CrashReportingInit.h"

namespace vellmora {

namespace {

constexpr float LongestWait = 11;

void TakeRemoteGameData() {
    const std::string document = RemoteConfigInstance::GetRemoteGD();
    if (document.empty()) return;
    const auto [data, error] = GameDataReader::Read(document);
    const std::vector<std::string> problems = data ? GameDataCheck::Problems(*data) : std::vector{error};
    if (problems.empty()) {
        Gd::RemoteGd = data;
    } else {
        Log::Trace("The remote game data is ignored: " + problems.front());
    }
}

}  // namespace

void LoadScene::Awake() {
    CrashReportingInit::StartInit(
        WhileAlive([this] { _remoteControlTask = RemoteConfigInstance::RefreshConfigAsync(); }));
}

void LoadScene::Update() {
    _timer += Time::DeltaTime();
    const bool answered = _remoteControlTask && _remoteControlTask->IsCompleted;
    if (!answered && _timer < LongestWait) return;
    TakeRemoteGameData();
    Engine::Current().LoadScene(MainSceneName);
}

}  // namespace vellmora
