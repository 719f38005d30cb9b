/*
 * Plays the operating system's part for the game: launching, killing, pausing and moving time.
 * What belongs to one run lives in a Process that each launch builds anew, while the devices, the
 * folder and the collected log lines stay in the Phone and carry over. Something must have been
 * launched before Frame, Resume or Services, which use the process unchecked. Waiting, in Wait and
 * RunUntil, is only a repetition of Frame.
 */
#include "harness/Phone.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/startup/ScreenLoader.h"
#include "desktop/ScratchFolder.h"
#include "desktop/crypto/OpenSslCipher.h"
#include "desktop/storage/SqliteStorage.h"
#include "fixtures/GameDataFiles.h"
#include "harness/Save.h"
#include "local/LocalServices.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "scenes/Scenes.h"

namespace vellmora {

namespace {

constexpr const char* GameDataFile = "GameData.json";

}  // namespace

struct Phone::Process {
    // Each launch takes the next seed: from Seed 1 the first run gets 1 and its restart 2, the
    // same series every time.
    explicit Process(Phone& phone)
        : Preferences(phone.System.Folder + "/preferences.json"),
          Engine({phone.Display, phone.Input, phone.Audio, phone.Clock, phone.Resources, Storage, Preferences,
                  phone.Network, Cipher, phone.Notifier, phone.System, phone.Settings},
                 phone.Seed++) {}

    // The order counts: members are built from the top and destroyed from the bottom, so storage,
    // preferences and cipher exist before the engine gets them and outlive it.
    SqliteStorage Storage;
    vellmora::Preferences Preferences;
    OpenSslCipher Cipher;
    vellmora::Engine Engine;
    LocalServices Services;
};

Phone::Phone() : _folder(std::make_unique<ScratchFolder>()) {
    System.Folder = _folder->Path;
    Settings.TimeServers = {"127.0.0.1"};
    Log::SetSink(
        [this, traces = std::getenv("VELLMORA_TRACE") != nullptr](LogLevel level, std::string_view line) {
            if (traces) std::cerr << line << '\n';
            if (level == LogLevel::Defect) Defects.emplace_back(line);
            if (level == LogLevel::Failure) Failures.emplace_back(line);
            if (level == LogLevel::Trace && KeepsTraces) Traces.emplace_back(line);
        });
}

Phone::~Phone() {
    // The process goes while the sink is still set, so what it logs on its way out is collected.
    // The sink holds this object and must not outlast it.
    Kill();
    Log::SetSink(nullptr);
}

void Phone::UseSmallGameData() {
    auto document = nlohmann::ordered_json::parse(SmallGameData());
    auto& texts = document["LocalItems"] = nlohmann::ordered_json::parse(BuiltInGameData())["LocalItems"];
    for (const auto& items : document["Items"]) {
        for (const auto& item : items) {
            // An item that the built-in texts don't know gets its id as its name in both
            // languages.
            const std::string id = item["Id"];
            if (!texts.contains(id)) texts[id] = {{"En", id}, {"Ru", id}};
        }
    }
    Resources.Replaced[GameDataFile] = document.dump();
}

void Phone::Launch() {
    // Assigning the new process would build it before the old one is destroyed, and two would be
    // open on one folder.
    Kill();
    _process = std::make_unique<Process>(*this);
    if (PrepareServices) PrepareServices(_process->Services);
    RegisterScenes(_process->Engine);
}

void Phone::Start() {
    Launch();
    _process->Engine.LoadScene(LoadingSceneName);
    // A loader that does not exist yet counts as still loading.
    if (!RunUntil([] { return ScreenLoader::Instance != nullptr && !ScreenLoader::Instance->IsLive(); })) {
        throw std::runtime_error("The game did not start: " + (Defects.empty() ? "" : Defects.front()));
    }
}

void Phone::Start(const Save& save) {
    Kill();
    // An empty save leaves the folder as it is.
    if (!save.IsEmpty()) Write(save);
    Start();
}

void Phone::Write(const Save& save) {
    save.WriteTo(System.Folder, Resources.Read(GameDataFile).value_or(""), Clock.Now());
}

void Phone::StartScene(Engine::SceneBuilder build) {
    Launch();
    _process->Engine.RegisterScene("Test", std::move(build));
    _process->Engine.LoadScene("Test");
    Frame();
}

void Phone::Kill() {
    // Waiting answers hold callbacks of the dying run, and must not reach the next one.
    Network.Abandon();
    Input.Pending.clear();
    _process.reset();
}

void Phone::KillAndRestart(double secondsAway) {
    Kill();
    PassTime(secondsAway);
    Start();
}

void Phone::Quit() {
    Input.Pending.push_back({InputEvent::Kind::Quit});
    Frame();
    Kill();
}

void Phone::Pause() {
    Input.Pending.push_back({InputEvent::Kind::Paused});
    Frame();
}

void Phone::Resume() {
    Input.Pending.push_back({InputEvent::Kind::Resumed});
    // The event is taken in first, so that Frame finds the engine awake and runs a whole frame.
    _process->Engine.PumpInput();
    Frame();
}

void Phone::Frame(float seconds) {
    ++_framesRun;
    PassTime(seconds);
    if (_process->Engine.IsMinimised()) {
        _process->Engine.PumpInput();
    } else {
        _process->Engine.Frame(seconds);
    }
}

void Phone::Wait(double seconds) {
    // One second divided by the float step is just under 30. Rounding gives 30 frames where
    // truncation would give 29.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Frame();
}

bool Phone::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds costs no frame. It is asked once more for the result, so
    // asking must not change anything.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0 && !condition(); --frames) Frame();
    return condition();
}

LocalServices& Phone::Services() const {
    return _process->Services;
}

}  // namespace vellmora
