#pragma once

#include <functional>
#include <memory>

#include "harness/VirtualDevices.h"
#include "platform/device/Settings.h"
#include "platform/engine/Engine.h"

namespace vellmora {

class LocalServices;
class Save;
struct ScratchFolder;

/// The real game, its local services and its SQLite save on virtual devices: what a phone can do to an app.
/// One at a time.
class Phone {
public:
    static constexpr float FrameSeconds = 1.0f / 30;

    Phone();
    ~Phone();

    // Set these before the start. They last across restarts, as does the player's folder.
    VirtualClock Clock;
    VirtualDisplay Display;
    ScriptedInput Input;
    VirtualAudio Audio{Clock};
    VirtualNetwork Network{Clock};
    VirtualNotifier Notifier;
    VirtualSystem System;
    VirtualResources Resources;
    vellmora::Settings Settings;
    std::uint64_t Seed = 1;
    /// Runs on the stand-ins of every launch before the game's first frame, to set them up.
    std::function<void(LocalServices&)> PrepareServices;

    /// Every escaped exception and missing asset so far.
    std::vector<std::string> Defects;
    /// With the environment variable VELLMORA_TRACE the whole log goes to the terminal.
    std::vector<std::string> Failures;
    /// What the game did, in order, from the moment a test asks for it: a long journey would pile up lines.
    std::vector<std::string> Traces;
    bool KeepsTraces = false;

    /// The few items and round numbers of the rule tests, in place of the real balance.
    void UseSmallGameData();

    /// Starts the game and waits until its curtain is gone.
    void Start();
    /// The same, after changing the save.
    void Start(const Save& save);
    /// Starts the engine on a scene of the caller's own, and runs its first frame.
    void StartScene(Engine::SceneBuilder build);
    /// Without any notice to the game.
    void Kill();
    void KillAndRestart(double secondsAway = 0);
    /// As when the player closes the window.
    void Quit();
    void Pause();
    void Resume();
    bool IsRunning() const { return _process != nullptr; }

    void Frame(float seconds = FrameSeconds);
    /// Across restarts.
    std::uint64_t FramesRun() const { return _framesRun; }
    void Wait(double seconds);
    /// Runs frames until the condition holds. False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the clock without running a frame: for a game that is paused or not running.
    void PassTime(double seconds) { Clock.TrueTime = Clock.TrueTime.AddSeconds(seconds); }

    LocalServices& Services() const;

private:
    struct Process;

    void Launch();
    void Write(const Save& save);

    std::unique_ptr<ScratchFolder> _folder;
    std::unique_ptr<Process> _process;
    std::uint64_t _framesRun = 0;
};

}  // namespace vellmora
