#include "desktop/DesktopApp.h"

#include <fmt/core.h>

#include <thread>

#include "desktop/FramePacer.h"
#include "desktop/system/StartupError.h"
#include "desktop/video/DisplayLoss.h"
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

// The display is asked for input and shown the picture only between frames, where all that the last frame
// wrote is committed, so that a display found gone there is taken as a quit and the game ends saved.
void DesktopApp::Run(Engine& engine) {
    FramePacer pacer;
    const auto quit = [&engine] { engine.PumpInput(); };
    while (!engine.HasQuit()) {
        if (engine.IsMinimised()) {
            WaitWhileMinimised(engine, quit);
            pacer.Restart();
        } else {
            const float deltaTime = pacer.WaitForFrame(engine.TargetFrameRate);
            DisplayLoss::BetweenFrames([this] { _window.Pump(); }, quit);
            engine.Frame(deltaTime);
            if (!engine.IsMinimised()) DisplayLoss::BetweenFrames([&engine] { engine.Draw(); }, quit);
        }
    }
}

void DesktopApp::WaitWhileMinimised(Engine& engine, const std::function<void()>& quit) {
    _audio.SetPaused(true);
    while (engine.IsMinimised() && !engine.HasQuit()) {
        _notifier.ShowDue(_clock.Now());
        std::this_thread::sleep_for(MinimisedNap);
        DisplayLoss::BetweenFrames([this] { _window.Pump(); }, quit);
        engine.PumpInput();
    }
    if (!engine.HasQuit()) _audio.SetPaused(false);
}

}  // namespace vellmora
