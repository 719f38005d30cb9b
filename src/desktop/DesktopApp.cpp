#include "desktop/DesktopApp.h"

#include <fmt/core.h>

#include <thread>

#include "desktop/FramePacer.h"
#include "desktop/system/StartupError.h"
#include "platform/engine/Engine.h"

namespace vellmora {

namespace {

/// How long a restored window or a signal may go unnoticed while the game is minimised.
constexpr std::chrono::milliseconds MinimisedNap{100};

FolderResources CheckedResources(const std::string& folder) {
    FolderResources resources(folder);
    for (const char* file : {"GameData.json", "font/font.json", "art/ui.json"}) {
        if (resources.Read(file)) continue;
        throw StartupError(
            fmt::format("Vellmora cannot find its resources: {}/{} is missing. The folder \"res\" "
                        "must lie beside the executable.",
                        folder, file));
    }
    return resources;
}

}  // namespace

DesktopApp::DesktopApp(const std::string& resourceFolder, const std::string& playerFolder)
    : _resources(CheckedResources(resourceFolder)), _folder(playerFolder), _window(resourceFolder) {}

Devices DesktopApp::AllDevices() {
    return {.Display = _window,
            .Input = _window,
            .Audio = _audio,
            .Clock = _clock,
            .Resources = _resources,
            .Storage = _storage,
            .Preferences = _preferences,
            .Network = _network,
            .Cipher = _cipher,
            .Notifier = _notifier,
            .System = _system,
            .Settings = _settings};
}

void DesktopApp::Run(Engine& engine) {
    FramePacer pacer;
    while (!engine.HasQuit()) {
        if (engine.IsMinimised()) {
            WaitWhileMinimised(engine);
            pacer.Restart();
        } else {
            engine.Frame(pacer.WaitForFrame(engine.TargetFrameRate));
            if (!engine.IsMinimised()) engine.Draw();
        }
    }
}

void DesktopApp::WaitWhileMinimised(Engine& engine) {
    _audio.SetPaused(true);
    while (engine.IsMinimised() && !engine.HasQuit()) {
        _notifier.ShowDue(_clock.Now());
        std::this_thread::sleep_for(MinimisedNap);
        engine.PumpInput();
    }
    if (!engine.HasQuit()) _audio.SetPaused(false);
}

}  // namespace vellmora
