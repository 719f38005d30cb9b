#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/device/Devices.h"

namespace vellmora {

class Assets;
struct DrawList;
struct InputEvent;
class InputRouter;
class Object;
class RandomGenerator;
class RoutineRunner;
class TweenRunner;
class World;

/// Runs scenes. It has no clock of its own: frame times, the wall clock and the seed come from outside, so a
/// run can be replayed exactly, at any speed. There is one at a time, and its end is the end of the process
/// as far as the game can tell.
class Engine {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<Object&(Object& parent)>;

    Engine(const Devices& devices, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current() { return *_current; }

    int TargetFrameRate = 60;

    void RegisterScene(std::string name, SceneBuilder build);
    /// Takes effect between frames.
    void LoadScene(std::string name) { _nextScene = std::move(name); }

    void RegisterTemplate(std::string path, TemplateBuilder build);
    /// Null when there is no such template.
    Object* Instantiate(const std::string& path, Object& parent);

    /// Service answers and input, first starts, updates, routines, tweens and animators, late updates,
    /// destruction, commit of the save.
    void Frame(float deltaTime);
    /// What `Draw` presents. Without `leaveOutHidden` it holds what opaque pictures hide too, for a test.
    const DrawList& BuildDrawList(bool leaveOutHidden = true);
    void Draw();
    /// Stands in for `Frame` while the window is minimised: only the system's notices are handled.
    void PumpInput();

    /// Runs the action at the start of the next frame: how a local service answers later.
    void Post(std::function<void()> action);
    /// For an object that may still have calls on their way to it.
    void KeepUntilFrameEnd(std::shared_ptr<void> object);

    /// The app loses its focus, or is paused, while the window says so or a sheet has taken over.
    void SetFocusTaken(bool taken);
    void SetSuspended(bool suspended);
    bool HasFocus() const { return _hasFocus; }
    bool IsPaused() const { return _paused; }
    bool IsMinimised() const { return _minimised; }

    /// At the end of this frame: focus loss, pause, then the quit notice, in the order that a phone gives
    /// them.
    void Quit() { _quitRequested = true; }
    bool HasQuit() const { return _hasQuit; }

    /// The part of the display that the game fills: portrait, from 16:9 to 20:9.
    const Rect& Viewport() const { return _viewport; }

    World& Scene() const;
    InputRouter& Input() const;
    Assets& Library() const;
    RoutineRunner& Routines() const;
    TweenRunner& Tweens() const;

private:
    friend class Time;
    friend const Devices& Device();
    friend RandomGenerator& Random();

    struct Parts;

    void FitViewport();
    void SwitchScene();
    void ReadInput();
    void HandleNotice(const InputEvent& event);
    void TellChanges();
    void EndFrame();

    static inline Engine* _current = nullptr;

    Devices _devices;
    std::unique_ptr<Parts> _parts;
    std::map<std::string, SceneBuilder> _scenes;
    std::map<std::string, TemplateBuilder> _templates;
    std::string _nextScene;
    std::vector<std::function<void()>> _posted;
    std::vector<std::shared_ptr<void>> _keptForFrame;
    Rect _viewport;

    float _deltaTime = 0;
    double _sinceStart = 0;
    std::uint64_t _frameCount = 0;

    bool _windowFocused = true;
    bool _minimised = false;
    bool _focusTaken = false;
    bool _suspended = false;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

}  // namespace vellmora
